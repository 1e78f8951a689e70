// SETUP_SERVICE_PROTOCOL and the graphical POST dialogs, called as another driver calls them.

#include "forms/model/compiled_records.h"
#include "forms/model/variable.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "platform/protocols/confirm_message.h"
#include "platform/protocols/post_screen_services.h"
#include "platform/protocols/reset_request.h"
#include "platform/uefi/pool.h"
#include "resources/strings/common.h"
#include "resources/strings/confirmations.h"
#include "tests/host/dialogs/setup_fixture.h"

namespace {

// Checks what a driver gets from the setup service and the POST dialogs while setup is open,
// comparing results, caller buffers and the screen. SetUp() enters setup before each of the
// fixture's tests. A dialog that waits for the user is opened through machine_.Start, after which
// the test sends keys or clicks and reads the variables its lambda captured; calls that need no
// answer go through machine_.Call or are made directly. The reset request test builds its own
// machine, since its protocol has to be installed before boot.
class SetupServiceTest : public SetupFixture {
 protected:
  void SetUp() override { machine_.EnterSetup(); }

  static POST_SCREEN_SERVICES_PROTOCOL& Post() {
    return *LocateProtocol<POST_SCREEN_SERVICES_PROTOCOL>();
  }
};

TEST_F(SetupServiceTest, TheListsNameEachVariableBesideItsCachedValue) {
  SETUP_LISTS lists{};
  ASSERT_EQ(Service().GetLists(&lists), EFI_SUCCESS);
  // The list starts with a 32-bit count, followed by byte offsets measured from the start of the
  // list. Stepping over the count makes offsets[i] the entry for variable i and leaves the count
  // at offsets[-1].
  const auto* offsets = static_cast<const uint32_t*>(lists.Variables) + 1;
  const auto record = [&](uint32_t index) {
    return reinterpret_cast<const forms::compiled::Variable*>(
        static_cast<const uint8_t*>(lists.Variables) + offsets[index]);
  };
  // The count has to exceed the index before the record at that index may be read.
  ASSERT_GT(offsets[-1], forms::kBootOrderIndex);
  EXPECT_EQ(ViewOf(record(forms::kBootOrderIndex)->name), u"BootOrder");
  EXPECT_EQ(record(forms::kSetupIndex)->guid, SetupStore::kGuid);
  // Compares addresses, not contents: the list must point at the very buffer that
  // FindSetupDataEntry returns, or edits made through one would be missed by the other.
  EXPECT_EQ(lists.Values[forms::kSetupIndex].Data, static_cast<void*>(&Edited()));
  EXPECT_EQ(lists.Values[forms::kSetupIndex].Size, sizeof(SetupStore));
}

TEST_F(SetupServiceTest, AWriteReachesStorageAndTheCacheAndDefaultsOnlyTheCache) {
  SetupStore value = Stored();
  value.lighting = 0;
  ASSERT_EQ(Service().WriteVariableValue(forms::kSetupIndex, &value, sizeof value), EFI_SUCCESS);
  EXPECT_EQ(Edited().lighting, 0);

  // Storage and cache both hold 0 here, so a 1 in the cache with a 0 still in storage shows that
  // defaults were loaded but not written.
  machine_.Call([] { Service().LoadDefaults(); });
  EXPECT_EQ(Edited().lighting, 1);
  size_t size = 0;
  // The returned buffer is owned by the caller, and PoolPtr frees it when the test ends.
  const PoolPtr<SetupStore> stored{
      static_cast<SetupStore*>(Service().ReadVariableValue(forms::kSetupIndex, &size))};
  ASSERT_EQ(size, sizeof(SetupStore));
  EXPECT_EQ(stored->lighting, 0);
}

TEST_F(SetupServiceTest, ABufferSurvivesADiscardAndNoneIsGivenOnceSetupHasEnded) {
  SetupStore& held = Edited();
  held.lighting = 0;
  // F2 followed by Enter discards the edit. The reference taken earlier must see the old value
  // return, so the buffer is refilled in place and not replaced.
  machine_.Press({SCAN_F2, fake::kEnter});
  EXPECT_EQ(held.lighting, 1);

  void* data = nullptr;
  // Names are matched by case, so the lower-case spelling finds nothing even while setup is
  // running.
  EXPECT_EQ(Service().FindSetupDataEntry(u"setup", &SetupStore::kGuid, &data, nullptr),
            EFI_NOT_FOUND);
  RunExitAction(u"Discard Changes & Exit", u"Quit without saving?");
  ASSERT_TRUE(machine_.RunToEnd());
  EXPECT_EQ(Service().FindSetupDataEntry(u"Setup", &SetupStore::kGuid, &data, nullptr),
            EFI_NOT_FOUND);
  char16_t buffer[2] = {};
  EXPECT_EQ(Service().EditBox(nullptr, 0, 0, buffer, 1), EFI_NOT_READY);
}

TEST_F(SetupServiceTest, TheEditBoxFillsTheBufferOnlyWhenConfirmed) {
  // The size passed to EditBox counts characters without the terminator: with 4, typing "abcdef"
  // stores "abcd" and the terminator takes the fifth element.
  std::vector<char16_t> buffer(4 + 1);
  const auto open = [&] {
    machine_.Start([&] { Service().EditBox(nullptr, 0, 0, buffer.data(), 4); });
  };
  open();
  EXPECT_TRUE(machine_.Shows(u"Edit Box"));
  EXPECT_TRUE(machine_.Shows(u"Please input.............."));
  machine_.Type(u"abcdef");
  machine_.ClickText(u"Ok");
  EXPECT_EQ(ViewOf(buffer.data()), u"abcd");

  open();
  // These edits stay inside the box. Escape drops them, so the buffer keeps the text confirmed
  // before.
  machine_.Type(u"\b\bx");
  machine_.Press(SCAN_ESC);
  EXPECT_EQ(ViewOf(buffer.data()), u"abcd");
  EXPECT_FALSE(machine_.Shows(u"Edit Box"));

  open();
  // An empty text is a valid answer: the carriage return confirms it and "abcd" is overwritten.
  machine_.Type(u"\b\b\b\b\r");
  EXPECT_EQ(ViewOf(buffer.data()), u"");
}

TEST_F(SetupServiceTest, ABoxOverABoxAnswersOnlyItselfAndBlocksThePageBelow) {
  const std::u16string focus_before = machine_.FocusedText();
  // The tab's place is taken while no box is open, for the click made later.
  const gfx::Rect other_tab = machine_.Find(u"Overclocking")->place;
  const CONFIRM_MESSAGE question{.title = str::SaveValues, .text = str::AskSave};
  std::optional<uint8_t> outer;
  machine_.Start([&] { outer = Service().MessageBox(&question, kBoxYesNo); });
  // Right moves the focus to "No". The function keys and the click on another tab must then change
  // nothing, as the box keeps all input to itself.
  machine_.Press({SCAN_RIGHT, SCAN_F10, SCAN_F5});
  machine_.Click(other_tab.left + 5, other_tab.top + 5);
  EXPECT_EQ(machine_.FocusedText(), u"No");

  // Starts at a value no button has, so the 0 checked later must come from pressing "Ok".
  uint8_t inner = UINT8_MAX;
  machine_.Start([&] { Post().ShowMessageBox(u"Inner", u"Only Ok", kBoxOk, &inner); });
  machine_.Press(fake::kEnter);
  EXPECT_EQ(inner, 0);
  EXPECT_FALSE(outer);

  // The outer box still has "No" focused, so this Enter answers it with 1, the index of the second
  // button.
  machine_.Press(fake::kEnter);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(machine_.FocusedText(), focus_before);
}

TEST_F(SetupServiceTest, AMenuGivesTheCallersIndexAndNeverAnEarlierChoice) {
  // Only "Yes" at 1 and "No" at 3 can be chosen. Down passes the hidden row at 2, and the answer
  // is 3, the position in this array and not among the visible rows.
  std::vector<POST_MENU_ITEM> items = {{.text = POST_MENU_ITEM::kNoText},
                                       {.text = str::Yes},
                                       {.text = str::Warning, .kind = PostMenuItemKind::kHidden},
                                       {.text = str::No}};
  uint16_t choice = 0;
  EFI_STATUS status = EFI_NOT_READY;
  const auto open = [&] {
    machine_.Start([&] {
      status = Post().ShowPostMenu(nullptr, str::SaveValues, kNoString, items.data(), items.size(),
                                   &choice);
    });
  };
  open();
  EXPECT_FALSE(machine_.Shows(u"WARNING"));
  machine_.Press({SCAN_DOWN, fake::kEnter});
  EXPECT_EQ(status, EFI_SUCCESS);
  EXPECT_EQ(choice, 3);

  // A greyed row is shown but never chosen: not by Enter, a click or "Ok".
  items[1].kind = PostMenuItemKind::kGreyed;
  // Cleared so that the success of the previous menu cannot be taken for an answer to this one.
  status = EFI_NOT_READY;
  open();
  machine_.Press(fake::kEnter);
  machine_.ClickText(u"Yes");
  machine_.ClickText(u"Ok");
  EXPECT_EQ(status, EFI_NOT_READY);
  machine_.ClickText(u"No");
  EXPECT_EQ(status, EFI_SUCCESS);
  EXPECT_EQ(choice, 3);

  // What remains is a row without text, a greyed one and a hidden one. With nothing to choose, the
  // menu shows a message, and the call ends with an error once that is dismissed.
  items.erase(items.begin() + 3);
  open();
  EXPECT_TRUE(machine_.Shows(u"No Valid File Available in the Selected File System"));
  machine_.Press(fake::kEnter);
  EXPECT_EQ(status, EFI_INVALID_PARAMETER);

  items.resize(1);
  open();
  EXPECT_TRUE(machine_.Shows(u"No Valid File Available in the Selected File System"));
  machine_.Press(fake::kEnter);
  EXPECT_EQ(status, EFI_INVALID_PARAMETER);
}

TEST_F(SetupServiceTest, TheHotKeysWorkAgainAfterProgressHoweverItWasMisused) {
  void* popup = nullptr;
  const auto progress = [&](ProgressAction action, uint64_t percent, void** handle) {
    return machine_.Call([&] {
      return Post().ShowProgressPopup(action, u"Title", u"Text", nullptr, percent, handle, nullptr);
    });
  };
  EXPECT_EQ(progress(ProgressAction::kCreate, 0, &popup), EFI_SUCCESS);
  EXPECT_EQ(progress(ProgressAction::kUpdate, 50, &popup), EFI_SUCCESS);
  // Without a handle the update is refused, and the popup must stay at 50 and not move to 60.
  EXPECT_EQ(progress(ProgressAction::kUpdate, 60, nullptr), EFI_INVALID_PARAMETER);
  EXPECT_TRUE(machine_.Shows(u"Progress: 50%"));
  progress(ProgressAction::kClose, 0, &popup);
  // Closing twice and passing an unknown action must both leave the keyboard usable, which the F1
  // press below proves by opening the help.
  progress(ProgressAction::kClose, 0, &popup);
  progress(ProgressAction{9}, 0, &popup);

  machine_.Press(SCAN_F1);
  EXPECT_FALSE(machine_.Shows(u"Progress: 50%"));
  EXPECT_TRUE(machine_.Shows(u"General Help"));
}

TEST_F(SetupServiceTest, ProgressShowsAtMostAHundredPercent) {
  void* popup = nullptr;
  const struct {
    uint64_t percent;
    std::u16string_view shown;
  } cases[] = {
      {50, u"Progress: 50%"},
      {300, u"Progress: 100%"},
      // Its low 32 bits alone would be 50.
      {0x1'0000'0032, u"Progress: 100%"},
  };
  for (const auto& [percent, shown] : cases) {
    // No kCreate comes first: the first update is given a null popup and still has to succeed and
    // show its percentage.
    const EFI_STATUS status = machine_.Call([&] {
      return Post().ShowProgressPopup(ProgressAction::kUpdate, u"Title", u"Text", nullptr, percent,
                                      &popup, nullptr);
    });
    EXPECT_EQ(status, EFI_SUCCESS);
    EXPECT_TRUE(machine_.Shows(shown)) << percent;
  }
  machine_.Call([&] {
    return Post().ShowProgressPopup(ProgressAction::kClose, nullptr, nullptr, nullptr, 0, &popup,
                                    nullptr);
  });
}

TEST(ResetRequestTest, APendingRequestResetsAtTheLogo) {
  // Declared before the machine, so it is destroyed after the machine that holds a pointer to it.
  RESET_REQUEST_PROTOCOL request{.Pending = 1, .ResetType = EfiResetWarm};
  fake::BoardMachine machine;
  machine.handles().Install(&request);
  machine.Boot();
  ASSERT_TRUE(machine.reset());
  EXPECT_EQ(machine.reset()->type, EfiResetWarm);
  // The flag is cleared when the request is carried out, so the same request does not remain
  // pending.
  EXPECT_EQ(request.Pending, 0);
}

}  // namespace
