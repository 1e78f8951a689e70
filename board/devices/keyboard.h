// `VendorKeyProtocol` on the console-input handle, over the extended text input.
#pragma once

#include <string_view>

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallKeyboard();

// Has the next read give this character, as if it had been typed.
void InjectKey(char16_t character);

// Withholds all keys until `password` has been typed, or is given here a second time.
EFI_STATUS ToggleKeyboardLock(std::u16string_view password);
bool IsKeyboardLocked();

}  // namespace board
