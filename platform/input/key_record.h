// One key stroke as the keyboard drivers report it, and the rule for matching its modifiers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/protocols/simple_text_input.h"

// The UEFI key positions of the three lock keys.
inline constexpr uint32_t kKeyPositionCapsLock = 31;
inline constexpr uint32_t kKeyPositionNumLock = 85;
inline constexpr uint32_t kKeyPositionScrollLock = 103;

struct KEY_RECORD {
  uint16_t scan_code = 0;  // 0 for a character key.
  char16_t character = 0;  // 0 for a scan-code key.
  uint32_t shift_state = 0;
  uint8_t toggle_state = 0;
  uint8_t reserved[3] = {};
  uint32_t key_position = 0;
  uint32_t driver_data = 0;

  // True for a record that only reports a change of the modifier keys.
  constexpr bool IsShiftStateOnly() const {
    return (toggle_state & EFI_KEY_STATE_EXPOSED) != 0 && scan_code == 0 && character == 0;
  }

  constexpr bool IsLockKey() const {
    return key_position == kKeyPositionCapsLock || key_position == kKeyPositionNumLock ||
           key_position == kKeyPositionScrollLock;
  }
};
static_assert(sizeof(KEY_RECORD) == 20);
static_assert(offsetof(KEY_RECORD, key_position) == 12);

// A key that somebody waits for: a row of a key table, or a hot key passed in by another driver.
struct HOT_KEY {
  uint16_t scan_code = 0;
  char16_t character = 0;
  uint32_t shift_state = 0;

  bool Matches(const KEY_RECORD& key) const;
};
static_assert(sizeof(HOT_KEY) == 8);

// True when exactly the wanted modifiers are held. Wanting both keys of a pair (left and right
// Shift, say) means either of them. The "state is valid" bit plays no part.
bool CompareKeyShiftState(uint32_t actual, uint32_t wanted);
