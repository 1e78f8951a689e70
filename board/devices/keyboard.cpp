#include "board/devices/keyboard.h"

#include <string>
#include <utility>

#include "board/image.h"
#include "platform/base/instance.h"
#include "platform/protocols/vendor_key.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/simple_text_input.h"

namespace board {
namespace {

struct Keyboard {
  VendorKeyProtocol protocol{};
  EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL* input = nullptr;
  std::u16string lock_password;  // Empty while the keyboard is not locked.
  std::u16string typed;          // The latest characters, while it is.
  char16_t injected = 0;
};

void TryToUnlock(Keyboard& keyboard, char16_t character) {
  keyboard.typed += character;
  if (keyboard.typed.size() > keyboard.lock_password.size()) keyboard.typed.erase(0, 1);
  if (keyboard.typed == keyboard.lock_password) keyboard.lock_password.clear();
}

EFI_STATUS EFIAPI Reset(VendorKeyProtocol*, bool extended_verification) {
  auto* input = Instance<Keyboard>().input;
  return input->Reset(input, extended_verification);
}

EFI_STATUS EFIAPI ReadKey(VendorKeyProtocol*, KEY_RECORD* record) {
  if (!record) return EFI_INVALID_PARAMETER;
  auto& keyboard = Instance<Keyboard>();
  EFI_KEY_DATA key{};
  key.Key.UnicodeChar = std::exchange(keyboard.injected, 0);
  if (key.Key.UnicodeChar == 0) {
    RETURN_IF_FAILED(keyboard.input->ReadKeyStrokeEx(keyboard.input, &key));
  }
  if (IsKeyboardLocked()) {
    TryToUnlock(keyboard, key.Key.UnicodeChar);
    return EFI_NOT_READY;
  }
  *record = {.scan_code = key.Key.ScanCode,
             .character = key.Key.UnicodeChar,
             .shift_state = key.KeyState.KeyShiftState,
             .toggle_state = key.KeyState.KeyToggleState};
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS InstallKeyboard() {
  const EFI_HANDLE console = SystemTable().ConsoleInHandle;
  auto& keyboard = Instance<Keyboard>();
  keyboard.input = HandleProtocol<EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL>(console);
  if (!keyboard.input) return EFI_NOT_FOUND;
  keyboard.protocol = {Reset, ReadKey, keyboard.input->WaitForKeyEx};
  return Publish(keyboard.protocol, console);
}

void InjectKey(char16_t character) { Instance<Keyboard>().injected = character; }

EFI_STATUS ToggleKeyboardLock(std::u16string_view password) {
  auto& keyboard = Instance<Keyboard>();
  if (password.empty()) return EFI_INVALID_PARAMETER;
  if (IsKeyboardLocked() && password != keyboard.lock_password) return EFI_ACCESS_DENIED;
  keyboard.lock_password = IsKeyboardLocked() ? u"" : password;
  keyboard.typed.clear();
  return EFI_SUCCESS;
}

bool IsKeyboardLocked() { return !Instance<Keyboard>().lock_password.empty(); }

}  // namespace board
