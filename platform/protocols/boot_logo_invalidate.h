// Lets a driver that draws over the boot logo tell the setup driver that the logo is gone.
#pragma once

#include "platform/uefi/types.h"

struct BOOT_LOGO_INVALIDATE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "73905351-EB4D-4637-A83B-D1BF6C1C48EB"_guid;

  EFI_STATUS(EFIAPI* InvalidateBootLogo)();
};
static_assert(sizeof(BOOT_LOGO_INVALIDATE_PROTOCOL) == 8);
