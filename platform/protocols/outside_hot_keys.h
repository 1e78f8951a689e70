// The platform's own POST hot keys, polled along with the setup driver's.
#pragma once

#include "platform/uefi/types.h"

struct OUTSIDE_HOT_KEYS_PROTOCOL {
  static constexpr EFI_GUID kGuid = "C7D5F90C-142D-4378-9CEA-50999C883913"_guid;

  EFI_STATUS(EFIAPI* Poll)(OUTSIDE_HOT_KEYS_PROTOCOL* self, uint64_t reserved);
};
static_assert(sizeof(OUTSIDE_HOT_KEYS_PROTOCOL) == 8);
