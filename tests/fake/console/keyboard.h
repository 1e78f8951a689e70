// The keyboard, behind the plain, the extended and the vendor's input protocol.
#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "platform/protocols/vendor_key.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

// Written as SCAN_F10, u'y' or Key{u's', EFI_LEFT_CONTROL_PRESSED}.
struct Key {
  constexpr Key(EFI_SCAN_CODE scan_code, uint32_t modifiers = 0)
      : Key{KEY_RECORD{.scan_code = scan_code, .shift_state = modifiers}} {}
  constexpr Key(char16_t character, uint32_t modifiers = 0)
      : Key{KEY_RECORD{.character = character, .shift_state = modifiers}} {}
  constexpr Key(const KEY_RECORD& stroke) : record{stroke} {
    record.shift_state |= EFI_SHIFT_STATE_VALID;
    record.toggle_state |= EFI_TOGGLE_STATE_VALID;
  }

  KEY_RECORD record;
};

inline constexpr Key kEnter{CHAR_CARRIAGE_RETURN};
inline constexpr Key kTab{CHAR_TAB};
inline constexpr Key kBackspace{CHAR_BACKSPACE};
inline constexpr Key kEscape{SCAN_ESC};

class Keyboard : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

  // Strikes a key at once, without letting the machine run. See also Machine::Press.
  void Strike(Key key);
  // For code that the test calls directly: types the keys as a person would, each one a moment
  // after the one before has been taken.
  void Script(const std::vector<Key>& keys);
  void Script(std::u16string_view text);

  // Keys that have been struck and not yet read or discarded.
  size_t waiting_keys() const { return queue_.size(); }
  size_t scripted_keys() const { return script_.size(); }
  uint8_t toggle_state() const { return toggle_state_; }
  EFI_HANDLE handle() const { return handle_; }

 private:
  struct Watcher {
    EFI_INPUT_KEY key;
    EFI_KEY_NOTIFY_FUNCTION notify;
  };

  EFI_STATUS Reset(bool extended_verification);
  EFI_STATUS ReadKey(KEY_RECORD* key);
  EFI_STATUS ReadKeyStroke(EFI_INPUT_KEY* key);
  EFI_STATUS ReadKeyStrokeEx(EFI_KEY_DATA* key);
  EFI_STATUS SetState(const uint8_t* toggle_state);
  EFI_STATUS RegisterKeyNotify(const EFI_KEY_DATA* key, EFI_KEY_NOTIFY_FUNCTION notify,
                               void** registration);
  EFI_STATUS UnregisterKeyNotify(void* registration);
  void ContinueScript();

  Interface<EFI_SIMPLE_TEXT_INPUT_PROTOCOL> plain_{this};
  Interface<EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL> extended_{this};
  Interface<VendorKeyProtocol> vendor_{this};
  EFI_HANDLE handle_ = nullptr;
  std::deque<KEY_RECORD> queue_;
  std::deque<Key> script_;
  std::map<void*, Watcher> watchers_;
  uint8_t toggle_state_ = 0;
};

}  // namespace fake
