#include "platform/input/key_record.h"

namespace {

constexpr uint32_t kModifierPairs[] = {
    EFI_LEFT_SHIFT_PRESSED | EFI_RIGHT_SHIFT_PRESSED,
    EFI_LEFT_CONTROL_PRESSED | EFI_RIGHT_CONTROL_PRESSED,
    EFI_LEFT_ALT_PRESSED | EFI_RIGHT_ALT_PRESSED,
    EFI_LEFT_LOGO_PRESSED | EFI_RIGHT_LOGO_PRESSED,
};

}  // namespace

bool CompareKeyShiftState(uint32_t actual, uint32_t wanted) {
  for (const uint32_t pair : kModifierPairs) {
    const bool either_key_wanted = (wanted & pair) == pair;
    if (either_key_wanted && (actual & pair) != 0) actual |= pair;
  }
  return (actual | EFI_SHIFT_STATE_VALID) == (wanted | EFI_SHIFT_STATE_VALID);
}

bool HOT_KEY::Matches(const KEY_RECORD& key) const {
  return key.scan_code == scan_code && key.character == character &&
         CompareKeyShiftState(key.shift_state, shift_state);
}
