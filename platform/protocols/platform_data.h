// A block of the platform's own state. The driver reads only what decides the POST password check.
#pragma once

#include "platform/uefi/types.h"

struct PLATFORM_DATA_BLOCK {
  static constexpr EFI_GUID kGuid = "0302CB4F-AF05-4A16-99A9-31ADCF870890"_guid;

  uint8_t skip_password_check;
  uint8_t other[68];
  uint8_t force_password_check;  // 1 overrides the first byte.
};
static_assert(offsetof(PLATFORM_DATA_BLOCK, force_password_check) == 69);
