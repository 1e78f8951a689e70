#include "platform/input/key_map.h"

#include <gtest/gtest.h>

#include "platform/input/keyboard.h"
#include "platform/protocols/vendor_key.h"
#include "tests/fake/machine.h"

namespace {

constexpr uint32_t kShift = EFI_LEFT_SHIFT_PRESSED | EFI_RIGHT_SHIFT_PRESSED;
constexpr uint32_t kControl = EFI_LEFT_CONTROL_PRESSED | EFI_RIGHT_CONTROL_PRESSED;

TEST(KeyMap, ModifiersMustMatchExactlyButAPairMeansEitherKey) {
  const struct {
    uint32_t actual;
    uint32_t wanted;
    bool matches;
  } cases[] = {
      {EFI_SHIFT_STATE_VALID, 0, true},
      {EFI_RIGHT_SHIFT_PRESSED, kShift | EFI_SHIFT_STATE_VALID, true},
      {EFI_LEFT_SHIFT_PRESSED | EFI_RIGHT_CONTROL_PRESSED, kShift | kControl, true},
      {EFI_LEFT_SHIFT_PRESSED, kShift | kControl, false},
      {EFI_LEFT_SHIFT_PRESSED | EFI_LEFT_ALT_PRESSED, kShift, false},
      {EFI_RIGHT_SHIFT_PRESSED, EFI_LEFT_SHIFT_PRESSED, false},
      {EFI_LEFT_CONTROL_PRESSED, 0, false},
  };
  for (const auto& [actual, wanted, matches] : cases) {
    EXPECT_EQ(CompareKeyShiftState(actual, wanted), matches) << actual << " for " << wanted;
  }
}

TEST(KeyMap, TheTableComesBeforeLettersAndDigits) {
  const std::pair<fake::Key, ACTION_CODE> cases[] = {
      {u'\t', ACTION_NEXT_FIELD},
      {{u'\t', EFI_LEFT_SHIFT_PRESSED}, ACTION_PREVIOUS_FIELD},
      {{u'\t', EFI_LEFT_CONTROL_PRESSED}, ACTION_NONE},
      {u'k', ACTION_HELP_UP},
      {u'K', ACTION_LETTER},
      {u'7', ACTION_DIGIT},
      {u'?', ACTION_NONE},
      {SCAN_ESC, ACTION_ESCAPE},
  };
  for (const auto& [key, action] : cases) EXPECT_EQ(DefaultKeyToAction(key.record), action);
}

TEST(Keyboard, TheVendorProtocolDiscardsWhatWasTypedAheadUnlessToldToKeepIt) {
  fake::Machine machine;
  machine.keyboard().Strike(KEY_RECORD{.toggle_state = EFI_KEY_STATE_EXPOSED});
  for (const char16_t character : {u'a', u'b', u'c'}) machine.keyboard().Strike(character);

  EXPECT_EQ(ReadKey().Status(), EFI_NOT_READY);
  EXPECT_EQ(WaitForKey().character, u'a');
  EXPECT_EQ(ReadKey()->character, u'b');
  EXPECT_EQ(ReadKeyWithTimeout().Status(), EFI_NOT_READY);
}

TEST(Keyboard, TheExtendedInputStandsInAndKeepsItsQueue) {
  fake::Machine machine{{.without = {VendorKeyProtocol::kGuid}}};
  machine.keyboard().Strike({SCAN_F1, EFI_LEFT_ALT_PRESSED});
  machine.keyboard().Strike(u'b');

  EXPECT_EQ(ReadVendorKey(QueuedKeys::kKeep).Status(), EFI_UNSUPPORTED);
  const HOT_KEY alt_f1{.scan_code = SCAN_F1, .shift_state = EFI_LEFT_ALT_PRESSED};
  EXPECT_TRUE(alt_f1.Matches(*ReadKey()));
  EXPECT_EQ(ReadKey()->character, u'b');
}

}  // namespace
