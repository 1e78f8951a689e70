// The keyboard, in its plain and its extended form.
#pragma once

#include "platform/uefi/types.h"

enum EFI_SCAN_CODE : uint16_t {
  SCAN_NULL,
  SCAN_UP,
  SCAN_DOWN,
  SCAN_RIGHT,
  SCAN_LEFT,
  SCAN_HOME,
  SCAN_END,
  SCAN_INSERT,
  SCAN_DELETE,
  SCAN_PAGE_UP,
  SCAN_PAGE_DOWN,
  SCAN_F1,
  SCAN_F2,
  SCAN_F3,
  SCAN_F4,
  SCAN_F5,
  SCAN_F6,
  SCAN_F7,
  SCAN_F8,
  SCAN_F9,
  SCAN_F10,
  SCAN_F11,
  SCAN_F12,
  SCAN_ESC,
};

inline constexpr char16_t CHAR_BACKSPACE = u'\b';
inline constexpr char16_t CHAR_TAB = u'\t';
inline constexpr char16_t CHAR_LINEFEED = u'\n';
inline constexpr char16_t CHAR_CARRIAGE_RETURN = u'\r';

struct EFI_INPUT_KEY {
  uint16_t ScanCode;
  char16_t UnicodeChar;

  bool operator==(const EFI_INPUT_KEY&) const = default;
};
static_assert(sizeof(EFI_INPUT_KEY) == 4);

struct EFI_SIMPLE_TEXT_INPUT_PROTOCOL {
  static constexpr EFI_GUID kGuid = "387477C1-69C7-11D2-8E39-00A0C969723B"_guid;
  using Self = EFI_SIMPLE_TEXT_INPUT_PROTOCOL;

  EFI_STATUS(EFIAPI* Reset)(Self* self, bool extended_verification);
  EFI_STATUS(EFIAPI* ReadKeyStroke)(Self* self, EFI_INPUT_KEY* key);
  EFI_EVENT WaitForKey;
};
static_assert(sizeof(EFI_SIMPLE_TEXT_INPUT_PROTOCOL) == 24);

inline constexpr uint32_t EFI_SHIFT_STATE_VALID = 0x80000000;
inline constexpr uint32_t EFI_RIGHT_SHIFT_PRESSED = 0x001;
inline constexpr uint32_t EFI_LEFT_SHIFT_PRESSED = 0x002;
inline constexpr uint32_t EFI_RIGHT_CONTROL_PRESSED = 0x004;
inline constexpr uint32_t EFI_LEFT_CONTROL_PRESSED = 0x008;
inline constexpr uint32_t EFI_RIGHT_ALT_PRESSED = 0x010;
inline constexpr uint32_t EFI_LEFT_ALT_PRESSED = 0x020;
inline constexpr uint32_t EFI_RIGHT_LOGO_PRESSED = 0x040;
inline constexpr uint32_t EFI_LEFT_LOGO_PRESSED = 0x080;
inline constexpr uint32_t EFI_MENU_KEY_PRESSED = 0x100;
inline constexpr uint32_t EFI_SYS_REQ_PRESSED = 0x200;

inline constexpr uint8_t EFI_TOGGLE_STATE_VALID = 0x80;
inline constexpr uint8_t EFI_KEY_STATE_EXPOSED = 0x40;
inline constexpr uint8_t EFI_SCROLL_LOCK_ACTIVE = 0x01;
inline constexpr uint8_t EFI_NUM_LOCK_ACTIVE = 0x02;
inline constexpr uint8_t EFI_CAPS_LOCK_ACTIVE = 0x04;

struct EFI_KEY_STATE {
  uint32_t KeyShiftState;
  uint8_t KeyToggleState;
};

struct EFI_KEY_DATA {
  EFI_INPUT_KEY Key;
  EFI_KEY_STATE KeyState;
};
static_assert(sizeof(EFI_KEY_DATA) == 12);

using EFI_KEY_NOTIFY_FUNCTION = EFI_STATUS(EFIAPI*)(EFI_KEY_DATA* key);

struct EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL {
  static constexpr EFI_GUID kGuid = "DD9E7534-7762-4698-8C14-F58517A625AA"_guid;
  using Self = EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL;

  EFI_STATUS(EFIAPI* Reset)(Self* self, bool extended_verification);
  EFI_STATUS(EFIAPI* ReadKeyStrokeEx)(Self* self, EFI_KEY_DATA* key);
  EFI_EVENT WaitForKeyEx;
  EFI_STATUS(EFIAPI* SetState)(Self* self, const uint8_t* toggle_state);
  EFI_STATUS(EFIAPI* RegisterKeyNotify)(Self* self, const EFI_KEY_DATA* key,
                                        EFI_KEY_NOTIFY_FUNCTION notify, void** registration);
  EFI_STATUS(EFIAPI* UnregisterKeyNotify)(Self* self, void* registration);
};
static_assert(sizeof(EFI_SIMPLE_TEXT_INPUT_EX_PROTOCOL) == 48);
