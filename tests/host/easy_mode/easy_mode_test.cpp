#include "gui/setup/easy_mode/easy_mode.h"

#include "engine/run_state.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/boot/boot_order_list.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/toolkit/widgets/spinner.h"
#include "tests/host/easy_mode/boot_options_fixture.h"

namespace setup {
namespace {

constexpr gfx::Point kLeftArrow{794, 272};
constexpr gfx::Point kRightArrow{949, 272};
constexpr gfx::Rect kGraphBelowItsValue{316, 151, 516, 200};

class EasyModeTest : public BootOptionsTest {
 protected:
  void EnterEasyMode() {
    machine_.EnterSetup();
    machine_.Press(SCAN_F7);
    ASSERT_TRUE(IsEasyModeShown());
  }

  void Click(gfx::Point point) { machine_.Click(point.x, point.y); }
  SetupVariable StoredSettings() {
    return *machine_.variables().Get<SetupVariable>(kSetupVariable);
  }

  // The fan whose row shows this name.
  static PageNode& FanRow(std::u16string_view name) {
    return *FindNode(*CurrentPage(), [name](const PageNode& node) {
      return node.children.size() == 3 && node.children[1]->item.value.Text() == name;
    });
  }
};

TEST_F(EasyModeTest, OpensOnRequestWithLiveSensors) {
  machine_.EnterSetup();
  machine_.OpenTab(u"Boot");
  machine_.OpenRow(u"Boot Configuration");
  machine_.Settle();
  machine_.Choose(u"Setup Mode", u"Lumo Mode");
  SaveAndReset();
  machine_.EnterSetup();
  for (const auto* text : {u"Information", u"DRAM Status", u"DIMM_A2", u"SATA Information",
                           u"CPU Temperature", u"AIO PUMP", u"Alpha"}) {
    EXPECT_TRUE(machine_.Shows(text));
  }
  EXPECT_FALSE(machine_.Shows(u"Hidden"));
  EXPECT_FALSE(machine_.Shows(u"Inactive"));

  const gfx::Bitmap before = machine_.display().Screenshot(kGraphBelowItsValue);
  machine_.RunFor(8s);
  machine_.SavePicture("easy_mode");
  EXPECT_FALSE(std::ranges::equal(before.Pixels(),
                                  machine_.display().Screenshot(kGraphBelowItsValue).Pixels()));

  const auto spins = [](const PageNode& row) {
    return row.children[0]->WidgetAs<toolkit::CSpinner>()->IsRunning();
  };
  const PageNode& cpu_fan = FanRow(u"CPU FAN");
  const PageNode& stopped_fan = FanRow(u"CPU OPT FAN");
  EXPECT_TRUE(spins(cpu_fan));
  EXPECT_FALSE(spins(stopped_fan));
  EXPECT_TRUE(stopped_fan.children[2]->item.value.Text().ends_with(u"N/A"));

  machine_.Press(SCAN_F7);
  EXPECT_TRUE(IsAdvancedModeShown());
  EXPECT_FALSE(spins(cpu_fan));
}

TEST_F(EasyModeTest, TheArrowsCycleThroughThreeProfilesAndASaveStoresTheChoice) {
  EnterEasyMode();
  for (const auto* profile : {u"Normal", u"Power Saving", u"TAVO Optimal"}) {
    Click(kLeftArrow);
    EXPECT_TRUE(machine_.Shows(profile));
  }
  Click(kRightArrow);
  EXPECT_TRUE(machine_.Shows(u"Power Saving"));
  SaveAndReset();
  EXPECT_EQ(StoredSettings().performance_mode, 0);
}

TEST_F(EasyModeTest, DefaultsForgetTheChoiceAndKeepTheListUsable) {
  EnterEasyMode();
  Click(kRightArrow);
  machine_.ClickText(u"Beta");
  machine_.Press(SCAN_F5);
  machine_.ClickText(u"Ok");
  EXPECT_TRUE(machine_.Shows(u"TAVO Optimal"));

  machine_.ClickText(u"Switch all");
  machine_.SavePicture("easy_mode_tall");
  EXPECT_FALSE(machine_.Shows(u"TAVO Optimal"));
  machine_.Press(SCAN_DOWN);
  EXPECT_TRUE(machine_.FocusedText().starts_with(u"Alpha"));
  machine_.ClickText(u"Switch all");
  EXPECT_TRUE(machine_.Shows(u"TAVO Optimal"));
}

TEST_F(EasyModeTest, TheArrowKeysReachEveryPanel) {
  EnterEasyMode();
  std::vector<std::u16string> visited;
  for (int key = 0; key < 12; ++key) {
    machine_.Press(SCAN_DOWN);
    visited.push_back(machine_.FocusedText());
  }
  EXPECT_THAT(visited,
              testing::IsSupersetOf({u"Vanta Control", u"TAVO Optimal", u"Switch all",
                                     u"Gamma (1024MB) ", u"Boot Menu(F8)", u"Default(F5)"}));
}

TEST_F(EasyModeTest, ADraggedOrderIsSavedWithTheOptionsThatHaveNoRow) {
  EnterEasyMode();
  DragText(u"Beta", PlaceOf(u"Alpha"));
  SaveAndReset();
  const OptionOrder order = StoredWords(kBootOrderVariable);
  EXPECT_THAT(order, ElementsAre(kBeta, kAlpha, kGamma, kInactive, kHidden));
}

TEST_F(EasyModeTest, ALaterOrderFromTheAdvancedModeWins) {
  EnterEasyMode();
  DragText(u"Beta", PlaceOf(u"Alpha"));
  machine_.Press(SCAN_F7);
  machine_.OpenTab(u"Boot");
  machine_.Choose(u"Boot Option #1", u"Gamma");
  SaveAndReset();
  EXPECT_THAT(StoredWords(kBootOrderVariable),
              ElementsAre(kGamma, kAlpha, kBeta, kInactive, kHidden));
}

TEST_F(EasyModeTest, EachRowShowsThePictureOfItsDevice) {
  constexpr uint16_t kNetwork = 5;
  DevicePath network = fake::PciPath(3);
  network.Append(NodeKind::kMacAddress, Bytes(33)).Append(NodeKind::kIpv4, Bytes(23));
  AddOption(kNetwork, u"UEFI HTTP", network);
  const OptionOrder order{kNetwork, kAlpha, kBeta, kGamma};
  machine_.variables().Set(kBootOrderVariable, BytesOfElements(order), kStoredRuntime);
  EnterEasyMode();

  // A disk's row adds its size to the option's description.
  const auto picture_of = [](std::u16string_view description) -> uint64_t {
    const PageNode* row = FindNode(*CurrentPage(), [description](const PageNode& node) {
      return node.widget_kind == Widget::kButton && node.item.value.IsText() &&
             node.item.value.Text().starts_with(description);
    });
    if (!row) return 0;
    const auto icon = std::ranges::find(row->properties, toolkit::PropTextId0, &LayoutRow::id);
    return icon == row->properties.end() ? 0 : icon->value.Id();
  };
  constexpr uint16_t kHardDisk = 4410;
  constexpr uint16_t kUsbDrive = 4411;
  constexpr uint16_t kCdRom = 4412;
  constexpr uint16_t kNetworkPicture = 4414;
  EXPECT_EQ(picture_of(u"Alpha"), kHardDisk);
  EXPECT_EQ(picture_of(u"Beta"), kUsbDrive);
  EXPECT_EQ(picture_of(u"Gamma"), kCdRom);
  EXPECT_EQ(picture_of(u"UEFI HTTP"), kNetworkPicture);
}

TEST(BootOrderListTest, ListedEntriesTradePlacesAroundTheOthers) {
  constexpr uint16_t kPlaceholder = 0xFFFF;
  constexpr uint16_t kDragged[] = {3, 9, 0, 5};
  EXPECT_THAT(ReorderListedEntries({0, kPlaceholder, 5, 7, 3}, kDragged),
              ElementsAre(3, kPlaceholder, 0, 7, 5));
}

TEST_F(EasyModeTest, TheBootMenuStartsTheChosenRowAndComesBack) {
  machine_.EnterSetup();
  machine_.Press(SCAN_F8);
  EXPECT_TRUE(IsAdvancedModeShown());

  machine_.Press(SCAN_F7);
  machine_.Press(SCAN_F8);
  machine_.SavePicture("boot_menu_popup");
  EXPECT_FALSE(machine_.Shows(u"Hidden"));
  EXPECT_FALSE(machine_.Shows(u"Inactive"));
  machine_.ClickText(u"Beta");
  EXPECT_THAT(started_, ElementsAre(u"Beta"));
  EXPECT_TRUE(IsEasyModeShown());

  engine::SetNoBootAttempt(true);
  machine_.Press(SCAN_F8);
  machine_.ClickText(u"Gamma");
  EXPECT_THAT(started_, ElementsAre(u"Beta"));
}

TEST_F(EasyModeTest, EscapeInTheBootMenuAtPostFollowsTheOrder) {
  const OptionOrder order{kHidden, kInactive, kGamma, kAlpha, kBeta};
  machine_.variables().Set(kBootOrderVariable, BytesOfElements(order), kStoredRuntime);
  machine_.Boot();
  machine_.Press(SCAN_F8);
  ASSERT_TRUE(machine_.WaitForText(u"Please select boot device:"));
  machine_.Press(SCAN_ESC);
  ASSERT_TRUE(machine_.RunUntil([this] { return !started_.empty(); }));
  EXPECT_EQ(started_[0], u"Gamma");
}

TEST(BootMenuPopupTest, SaysSoWhenNothingCanBeBooted) {
  fake::SetupMachine machine;
  machine.EnterSetup();
  machine.Press(SCAN_F7);
  machine.ClickText(u"Boot Menu(F8)");
  EXPECT_TRUE(machine.Shows(u"The system cannot find any bootable devices."));
}

}  // namespace
}  // namespace setup
