// A platform driver that wants to know when an EFI boot image starts and when it returns.
#pragma once

#include "platform/uefi/types.h"

struct EFI_BOOT_LISTENER_PROTOCOL {
  static constexpr EFI_GUID kGuid = "A33319B5-8EE1-45E0-8C9F-809F5B0902CC"_guid;

  EFI_STATUS(EFIAPI* BeforeBoot)();
  EFI_STATUS(EFIAPI* AfterBoot)();
};
static_assert(sizeof(EFI_BOOT_LISTENER_PROTOCOL) == 16);
