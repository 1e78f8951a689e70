#include "gui/setup/start/start_page.h"

#include "engine/run_state.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/boot/boot_order_list.h"
#include "tests/host/easy_mode/boot_options_fixture.h"

namespace setup {
namespace {

class StartPageTest : public BootOptionsTest {
 protected:
  StartPageTest() { machine_.Provide("shell.efi", ReturningProgram(u"Shell")); }

  void OpenStartPage() {
    machine_.EnterSetup();
    machine_.OpenTab(u"Exit");
    machine_.OpenRow(u"Start Page");
    machine_.ClickText(u"Ok");
    ASSERT_TRUE(machine_.Shows(u"EFI Shell"));
  }

  void EnterSetupAndSave() {
    machine_.ClickText(u"Setup");
    ASSERT_TRUE(IsAdvancedModeShown());
    // Back at the start form, not on the Exit tab that led here.
    ASSERT_TRUE(machine_.FocusedText().starts_with(u"System Language"));
    SaveAndReset();
  }
};

TEST_F(StartPageTest, TheOrderOfTheTilesIsSavedAndSurvivesARestart) {
  OpenStartPage();
  machine_.SavePicture("start_page");
  for (const auto* tile : {u"Exit", u"EFI Shell", u"Boot", u"BBS Menu"}) DragText(tile, {0, 300});
  EnterSetupAndSave();
  EXPECT_THAT(StoredWords(kLayoutOrderVariable), ElementsAre(9, 8, 7, 6, 5));

  OpenStartPage();
  EXPECT_EQ(machine_.FocusedText(), u"BBS Menu");
  EXPECT_GT(PlaceOf(u"Setup").x, PlaceOf(u"Exit").x);
  machine_.ClickText(u"Exit");
  EXPECT_TRUE(machine_.RunUntil([this] { return !started_.empty(); }));
}

TEST_F(StartPageTest, ADamagedOrderGivesTheTableOrder) {
  const Bytes damaged[] = {
      {9, 0, 8, 0, 7, 0, 6, 0},
      {9, 0, 8, 0, 7, 0, 6, 0, 5, 0, 0},
      {9, 0, 9, 0, 7, 0, 6, 0, 5, 0},
      {9, 0, 8, 0, 7, 0, 6, 0, 5, 1},
  };
  for (const Bytes& value : damaged) {
    machine_.variables().Set(kLayoutOrderVariable, value, kStoredRuntime);
    machine_.EnterSetup();
    SaveAndReset();
    EXPECT_THAT(StoredWords(kLayoutOrderVariable), ElementsAre(5, 6, 7, 8, 9));
  }
}

TEST_F(StartPageTest, TheShellAndBbsEntriesLaunchAndReturnUnlessBootingIsForbidden) {
  OpenStartPage();
  for (const bool forbidden : {false, true}) {
    engine::SetNoBootAttempt(forbidden);
    machine_.ClickText(u"EFI Shell");
    machine_.ClickText(u"BBS Menu");
    machine_.SavePicture("bbs_page");
    EXPECT_FALSE(machine_.Shows(u"Hidden"));
    machine_.ClickText(u"Inactive");
    EXPECT_THAT(started_, ElementsAre(u"Shell", u"Inactive"));
    EXPECT_TRUE(machine_.Shows(u"EFI Shell"));
  }
}

TEST_F(StartPageTest, AConfirmedBootOrderIsStoredAtOnceAndSurvivesALaterSave) {
  OpenStartPage();
  machine_.ClickText(u"Boot");
  EXPECT_EQ(GetBootOptionKind(kAlpha), BootOptionKind::kHardDisk);
  EXPECT_EQ(GetBootOptionKind(kBeta), BootOptionKind::kUsb);
  EXPECT_EQ(GetBootOptionKind(kGamma), BootOptionKind::kCdRom);
  DragText(u"Gamma", PlaceOf(u"Alpha"));
  machine_.SavePicture("boot_page");

  machine_.Press(SCAN_ESC);
  machine_.ClickText(u"Cancel");
  EXPECT_EQ(StoredWords(kBootOrderVariable).front(), kAlpha);
  machine_.Press(SCAN_ESC);
  machine_.ClickText(u"Ok");
  const auto dragged = ElementsAre(kGamma, kAlpha, kBeta, kInactive, kHidden);
  EXPECT_THAT(StoredWords(kBootOrderVariable), dragged);

  EnterSetupAndSave();
  EXPECT_THAT(StoredWords(kBootOrderVariable), dragged);
}

}  // namespace
}  // namespace setup
