// The keyboard protocol of the platform's console: keys with their modifiers and position.
#pragma once

#include <cstddef>

#include "platform/input/key_record.h"
#include "platform/uefi/types.h"

struct VendorKeyProtocol {
  static constexpr EFI_GUID kGuid = "0ADFB62D-FF74-484C-8944-F85C4BEA87A8"_guid;

  EFI_STATUS(EFIAPI* Reset)(VendorKeyProtocol* self, bool extended_verification);
  // EFI_NOT_READY when no key is waiting.
  EFI_STATUS(EFIAPI* ReadKey)(VendorKeyProtocol* self, KEY_RECORD* key);
  EFI_EVENT WaitForKey;
};
static_assert(offsetof(VendorKeyProtocol, ReadKey) == 0x08);
static_assert(sizeof(VendorKeyProtocol) == 0x18);
