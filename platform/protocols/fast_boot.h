// The platform's shortcut to the operating system that it booted last.
#pragma once

#include "platform/uefi/types.h"

struct FAST_BOOT_PROTOCOL {
  static constexpr EFI_GUID kGuid = "30CB7768-ECDE-445A-BAAC-665445095522"_guid;

  // Returns only when the boot fails or the loader exits.
  EFI_STATUS(EFIAPI* Launch)();
};
static_assert(sizeof(FAST_BOOT_PROTOCOL) == 8);
