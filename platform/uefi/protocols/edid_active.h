// The description that the display in use gives of itself, on the graphics
// output's handle.
#pragma once

#include "platform/uefi/types.h"

struct EFI_EDID_ACTIVE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "BD8C1056-9F36-44EC-92A8-A6337F817986"_guid;

  uint32_t SizeOfEdid;  // 0 when the display gives none.
  const uint8_t* Edid;
};
static_assert(sizeof(EFI_EDID_ACTIVE_PROTOCOL) == 16);
