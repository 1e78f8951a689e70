// The platform driver that knows whether the operating system's recovery loader is to be started.
#pragma once

#include "platform/uefi/types.h"

struct OS_RECOVERY_PROTOCOL {
  static constexpr EFI_GUID kGuid = "473A2909-ED0E-4A61-8792-DC3383C8C01A"_guid;
  static constexpr uint8_t kRecoveryInstalled = 1;

  EFI_STATUS(EFIAPI* OnSetupEntry)();
  void* Reserved;
  bool(EFIAPI* IsRecoveryRequested)();
  // Writes a status byte and, right behind it, the UCS-2 name of the loader's folder.
  EFI_STATUS(EFIAPI* GetRecoveryInfo)(uint8_t* buffer);
};
static_assert(sizeof(OS_RECOVERY_PROTOCOL) == 32);
