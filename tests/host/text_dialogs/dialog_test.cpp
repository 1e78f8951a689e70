#include <gtest/gtest.h>

#include <algorithm>

#include "platform/hii/strings.h"
#include "platform/input/key_map.h"
#include "resources/string_package.h"
#include "resources/strings/common.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"
#include "textui/dialogs/entry_box.h"
#include "textui/dialogs/message_dialogs.h"
#include "textui/dialogs/post_menu.h"
#include "textui/host.h"
#include "textui/screen/text_mode.h"

namespace textui {
namespace {

using namespace std::chrono_literals;
using fake::kEnter;

class TextDialogs : public testing::Test, public Host {
 protected:
  TextDialogs() {
    ConnectHost(*this);
    RegisterEngineStrings(package_->Handle());
    AllocateTextScreens();
    SetTextModeToScreenSize();
  }

  bool Shows(std::u16string_view text) { return machine_.console().Shows(text); }
  uint16_t Text(std::u16string_view text) { return NewStringAllLanguages(EngineHiiHandle(), text); }

  // Starts a dialog, presses the keys, and gives the status with which it ends.
  EFI_STATUS Answer(std::function<EFI_STATUS()> dialog, const std::vector<fake::Key>& keys) {
    Open(std::move(dialog));
    for (const fake::Key& key : keys) machine_.Press(key);
    return Outcome();
  }
  void Open(std::function<EFI_STATUS()> dialog) {
    machine_.Start([this, dialog] { status_ = dialog(); });
  }
  EFI_STATUS Outcome() { return machine_.RunToEnd(1s) ? status_ : EFI_TIMEOUT; }

  fake::Machine machine_;
  Phase phase_ = Phase::kPost;

 private:
  Phase CurrentPhase() override { return phase_; }
  ACTION_CODE MapKeyToAction(const KEY_RECORD& key) override { return DefaultKeyToAction(key); }
  ColorScheme GetColorScheme() override {
    return {.popup_foreground = 0x0F, .popup_background = 0x10};
  }
  void ClearGraphicsScreen() override {}
  void OnInputLimit() override {}

  Result<InstalledProtocol> package_ = resources::PublishStringPackage(machine_.image());
  EFI_STATUS status_ = EFI_SUCCESS;
};

TEST_F(TextDialogs, MessageBoxGivesTheChosenButtonAndTakesItsPictureAway) {
  uint8_t choice = kNoChoice;
  const auto ask = [&] { return ShowTextMessageBox(u"Title", u"Go on?", kBoxYesNo, &choice); };
  const std::pair<std::vector<fake::Key>, int> cases[] = {{{kEnter}, 0},
                                                          {{SCAN_RIGHT, SCAN_RIGHT, kEnter}, 1},
                                                          {{SCAN_RIGHT, SCAN_LEFT, kEnter}, 0},
                                                          {{SCAN_ESC}, 1}};
  for (const auto& [keys, expected] : cases) {
    EXPECT_EQ(Answer(ask, keys), EFI_SUCCESS);
    EXPECT_EQ(choice, expected);
    EXPECT_FALSE(Shows(u"Go on?"));
  }
  EXPECT_EQ(ShowTextMessageBox(u"Title", u"No options", kBoxOptions, &choice),
            EFI_INVALID_PARAMETER);
}

TEST_F(TextDialogs, MessageTallerThanTheScreenKeepsItsFrameAndButtons) {
  const std::u16string message(5000, u'x');
  Open([&] { return ShowTextMessageBox(u"Tall", message.c_str(), kBoxOkCancel, nullptr); });
  EXPECT_TRUE(Shows(u" Tall ") && Shows(u"Cancel") && Shows(u"─┘"));
  machine_.Press(kEnter);
  EXPECT_EQ(Outcome(), EFI_SUCCESS);
}

TEST_F(TextDialogs, ExtendedBoxEndsOnAnOptionOrOnAListedKey) {
  const uint16_t options[] = {Text(u"One"), Text(u"Two"), Text(u"Three"), str::Ok, str::Cancel};
  const HOT_KEY listed[] = {{.scan_code = SCAN_F1}};
  uint8_t choice = kNoChoice;
  HOT_KEY key;
  const auto with_options = [&](size_t count) {
    return [&, count] {
      return ShowTextMessageBoxEx(u"T", u"M", nullptr, 0, kBoxOptions, options, count, listed, 1,
                                  &choice, &key);
    };
  };
  EXPECT_EQ(Answer(with_options(3), {SCAN_F2, SCAN_F1}), EFI_SUCCESS);
  EXPECT_EQ(key.scan_code, SCAN_F1);
  EXPECT_EQ(choice, kNoChoice);
  EXPECT_EQ(Answer(with_options(3), {SCAN_RIGHT, SCAN_RIGHT, SCAN_RIGHT, kEnter}), EFI_SUCCESS);
  EXPECT_EQ(choice, 2);
  EXPECT_EQ(with_options(5)(), EFI_UNSUPPORTED);
  EXPECT_EQ(with_options(0)(), EFI_INVALID_PARAMETER);
}

TEST_F(TextDialogs, ProgressBoxFillsItsBarAndAddsNoStrings) {
  const std::u16string wide(60, u'w');
  void* box = nullptr;
  const auto call = [&](ProgressAction action, uint64_t percent) {
    return ShowTextProgressBox(action, u"Work", wide.c_str(), u"Legend", percent, &box, nullptr);
  };
  const auto blocks = [&] { return std::ranges::count(machine_.console().Text(), u'█'); };
  const uint16_t last_string = Text(u"before");

  ASSERT_EQ(call(ProgressAction::kCreate, 0), EFI_SUCCESS);
  call(ProgressAction::kUpdate, 50);
  EXPECT_TRUE(Shows(u"50%") && Shows(u"Legend"));
  EXPECT_EQ(blocks(), 17);
  call(ProgressAction::kUpdate, 700);
  EXPECT_EQ(blocks(), 43);
  call(ProgressAction::kClose, 0);
  EXPECT_FALSE(Shows(u"Work"));
  EXPECT_EQ(call(ProgressAction::kUpdate, 1), EFI_UNSUPPORTED);
  EXPECT_EQ(Text(u"after"), last_string + 1);
}

TEST_F(TextDialogs, InfoBoxTimerEndsOnlyItsOwnBox) {
  phase_ = Phase::kSetup;
  ShowTextInfoBox(u"Info", u"first", 1, nullptr);
  ShowTextInfoBox(u"Info", u"second", 3, nullptr);
  machine_.RunFor(2s);
  EXPECT_TRUE(Shows(u"second"));
  machine_.RunFor(2s);
  EXPECT_FALSE(Shows(u"Info"));
}

TEST_F(TextDialogs, EntryBoxFiltersMasksAndCommitsOnlyOnEnter) {
  char16_t pin[4] = u"7";
  char16_t word[9] = u"";
  TEXT_BOX_ITEM items[] = {
      {.label = Text(u"Pin"), .max_length = 3, .filter = TextBoxFilter::kDigits, .text = pin},
      {.label = Text(u"Word"), .max_length = 8, .masked = 1, .text = word},
  };
  const auto box = [&] {
    return ShowTextEntryBox(EngineHiiHandle(), Text(u"Entry"), items, 2, nullptr);
  };

  EXPECT_EQ(Answer(box, {u'1', SCAN_ESC}), EFI_ABORTED);
  EXPECT_EQ(std::u16string{pin}, u"7");

  Open(box);
  machine_.Type(u"a!123\rab!x\b");
  EXPECT_TRUE(Shows(u"[712]") && Shows(u"[***     ]"));
  machine_.Press(kEnter);
  EXPECT_EQ(Outcome(), EFI_SUCCESS);
  EXPECT_EQ(std::u16string{pin} + word, u"712ab!");

  items[1].max_length = 200;
  word[0] = 0;
  EXPECT_EQ(box(), EFI_UNSUPPORTED);
}

TEST_F(TextDialogs, MenuSkipsWhatCannotBeChosenAndSpeaksInTheCallersIndices) {
  int calls = 0;
  const auto count_call = [](void* context, void*, uint16_t*)
                              EFIAPI { ++*static_cast<int*>(context); };
  const uint16_t same = Text(u"Same");
  POST_MENU_ITEM items[] = {
      {.text = same},
      {Text(u"Hidden"), {.scan_code = SCAN_F5}, count_call, &calls, PostMenuItemKind::kHidden},
      {.text = POST_MENU_ITEM::kSeparator},
      {.text = Text(u"Grey"), .kind = PostMenuItemKind::kGreyed},
      {.text = same},
      {.hot_key = {.scan_code = SCAN_F1}, .kind = PostMenuItemKind::kHiddenAbort},
  };
  struct Case {
    uint16_t start;
    std::vector<fake::Key> keys;
    EFI_STATUS status;
    uint16_t end;
  };
  const Case cases[] = {
      {4, {kEnter}, EFI_SUCCESS, 4},
      {4, {SCAN_DOWN, kEnter}, EFI_SUCCESS, 0},
      {0, {SCAN_UP, SCAN_ESC}, EFI_ABORTED, 4},
      {99, {SCAN_F1}, EFI_ABORTED, 0},
      {3, {SCAN_DOWN, SCAN_F5, kEnter}, EFI_SUCCESS, 4},
  };
  for (const Case& test : cases) {
    uint16_t selection = test.start;
    Open(
        [&] { return ShowTextPostMenu(nullptr, str::Ok, 0, items, std::size(items), &selection); });
    EXPECT_TRUE(Shows(u"Grey") && !Shows(u"Hidden"));
    for (const fake::Key& key : test.keys) machine_.Press(key);
    EXPECT_EQ(Outcome(), test.status);
    EXPECT_EQ(selection, test.end);
  }
  EXPECT_EQ(calls, 1);

  uint16_t selection = 0;
  EXPECT_EQ(ShowTextPostMenu(nullptr, 0, 0, items + 1, 3, &selection), EFI_UNSUPPORTED);
}

TEST_F(TextDialogs, LongMenuScrollsAndShowsWhatAnItemsFunctionChanged) {
  std::vector<POST_MENU_ITEM> items(40, {.text = Text(u"Row")});
  uint16_t renamed = Text(u"Renamed");
  std::pair change{&items[38].text, renamed};
  items[39] = {.text = Text(u"Last"),
               .on_chosen =
                   [](void* context, void*, uint16_t*) EFIAPI {
                     auto [text, id] = *static_cast<std::pair<uint16_t*, uint16_t>*>(context);
                     *text = id;
                   },
               .context = &change};
  uint16_t selection = 0;
  Open([&] { return ShowTextPostMenu(nullptr, 0, 0, items.data(), items.size(), &selection); });
  EXPECT_TRUE(Shows(u"▼") && !Shows(u"Last"));
  machine_.Press({SCAN_UP, kEnter});
  EXPECT_TRUE(Shows(u"Last") && Shows(u"Renamed"));
  machine_.Press(SCAN_ESC);
  EXPECT_EQ(Outcome(), EFI_ABORTED);
}

}  // namespace
}  // namespace textui
