// The advanced mode's frame and the ways through its forms, on the board's real formset.

#include <gmock/gmock.h>

#include <algorithm>

#include "board/variables.h"
#include "forms/model/setup_model.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/input/focus_manager.h"
#include "platform/hii/language.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

using fake::kEnter;
using testing::HasSubstr;
using testing::StartsWith;

class AdvancedModeTest : public testing::Test {
 protected:
  AdvancedModeTest() { machine_.EnterSetup(); }

  static std::string Focused() { return Utf8(fake::SetupMachine::FocusedText()); }

  fake::SetupMachine machine_;
};

TEST_F(AdvancedModeTest, LeftAndRightWalkRoundTheTabs) {
  EXPECT_EQ(OpenForm().form_id, 10004);
  EXPECT_THAT(Focused(), StartsWith("System Language"));
  EXPECT_TRUE(machine_.Shows(u"Selects the language of setup."));

  for (const int form_id : {10009, 10010, 10013, 10015, 10017, 10018, 10003, 10004}) {
    machine_.Press(SCAN_RIGHT);
    EXPECT_EQ(OpenForm().form_id, form_id);
  }
  machine_.Press({SCAN_LEFT, SCAN_LEFT});
  machine_.Settle();
  EXPECT_EQ(OpenForm().form_id, 10018);
  EXPECT_FALSE(machine_.Shows(u"System Language"));
}

TEST_F(AdvancedModeTest, EveryWayBackFromASubPageReturnsToItsRow) {
  const std::function<void()> ways_back[] = {
      [&] { machine_.Press(SCAN_ESC); },
      [&] { machine_.Press(kEnter); },
      [&] { machine_.ClickText(u"Main\\System Details"); },
  };
  for (const auto& go_back : ways_back) {
    machine_.OpenRow(u"System Details");
    ASSERT_EQ(Focused(), "Main\\System Details");
    go_back();
    EXPECT_EQ(OpenForm().form_id, 10004);
    EXPECT_EQ(Focused(), "System Details");
    EXPECT_TRUE(machine_.Shows(u"Lists the board's features"));
  }
  machine_.Press(SCAN_ESC);
  EXPECT_TRUE(machine_.Shows(u"Quit without saving?"));
}

TEST_F(AdvancedModeTest, ATabReopensThePageThatWasLastOpenUnderIt) {
  machine_.OpenRow(u"Security");
  machine_.OpenTab(u"Boot");
  EXPECT_FALSE(machine_.Shows(u"Administrator Password"));
  machine_.OpenTab(u"Main");
  EXPECT_TRUE(machine_.Shows(u"Administrator Password"));
}

TEST_F(AdvancedModeTest, PagesSlideUnlessThatIsSwitchedOff) {
  machine_.Press(SCAN_RIGHT);
  EXPECT_FALSE(toolkit::PageAnimationIdle());

  machine_.OpenTab(u"Boot");
  machine_.OpenRow(u"Boot Configuration");
  machine_.Choose(u"Page Animation", u"Disabled");
  machine_.Press(SCAN_RIGHT);
  EXPECT_TRUE(toolkit::PageAnimationIdle());
}

TEST_F(AdvancedModeTest, TheTabKeyReachesBothBarsAndComesBack) {
  std::string visited;
  for (int stop = 0; stop < 3; ++stop) {
    machine_.Press(u'\t');
    visited += Focused() + ";";
  }
  EXPECT_THAT(visited, HasSubstr("Last Modified"));
  EXPECT_THAT(Focused(), StartsWith("System Language"));
}

// Where the focus is must show: each stop of the Tab walk looks different once the focus has moved
// on. The walk from the form row passes the clock; the one from a top-bar button whose dialog was
// just closed comes back by way of the bottom bar.
TEST_F(AdvancedModeTest, EveryTabStopShowsTheFocus) {
  const auto focused_place = [] {
    for (const PageNode* node = FocusedNode(); node; node = node->parent) {
      if (node->item.type == ItemType::kRow) return node->View()->GetBounds();
    }
    return toolkit::CFocusManager::GetInstance().GetFocusedView()->GetBounds();
  };
  std::string visited;
  const auto walk = [&] {
    for (int stop = 0; stop < 3; ++stop) {
      const std::string name = Focused();
      visited += name + ";";
      const gfx::Rect place = focused_place();
      const gfx::Bitmap focused = machine_.display().Screenshot(place);
      machine_.Press(u'\t');
      machine_.Settle();
      const gfx::Bitmap left = machine_.display().Screenshot(place);
      EXPECT_FALSE(std::ranges::equal(focused.Pixels(), left.Pixels())) << name;
    }
  };
  walk();
  machine_.ClickText(u"Hot Keys");
  machine_.Press(kEnter);
  machine_.PointAt(u"Manufacturer");
  machine_.Settle();
  ASSERT_EQ(Focused(), "Hot Keys");
  walk();
  EXPECT_EQ(visited,
            "System Language | English;12:00 | 03/15/2024 | Friday;Last Modified;"
            "Hot Keys;Last Modified;System Language | English;");
}

TEST_F(AdvancedModeTest, TipsShowOnlyWhileThePointerIsOverTheirButton) {
  const std::pair<std::u16string_view, std::u16string_view> kTips[] = {
      {u"Hot Keys", u"Display the hot keys list."},
      {u"Search on FAQ", u"Search for more answers in the FAQ page."},
      {u"Quorlet(F3)", u"Edit the Quorlet list"},
      {u"Lumo Tuning Wizard(F11)", u"Creates storage RAID and boost up system performance"},
  };
  for (const auto& [button, tip] : kTips) {
    EXPECT_FALSE(machine_.Shows(tip));
    machine_.PointAt(button);
    EXPECT_TRUE(machine_.Shows(tip));
    machine_.PointAt(u"Manufacturer");
    EXPECT_FALSE(machine_.Shows(tip));
  }
}

TEST_F(AdvancedModeTest, TheHardwareMonitorFollowsTheSensorsAndWarnsInRed) {
  const auto is_red = [&](std::u16string_view text) {
    const gfx::Rect place = machine_.Find(text)->place;
    const gfx::Bitmap picture = machine_.display().Screenshot(place);
    for (int x = 0; x < place.Width(); ++x) {
      const gfx::Color pixel = picture.Row(place.Height() / 2)[x];
      if (gfx::RedOf(pixel) > 2 * gfx::GreenOf(pixel)) return true;
    }
    return false;
  };
  ASSERT_TRUE(machine_.Shows(u"36.25x"));
  EXPECT_FALSE(is_red(u"°C"));

  machine_.variables().Set(board::kCpuTemperatureVariable, Bytes{85}, kStored);
  ASSERT_TRUE(machine_.WaitForText(u"85°C"));
  machine_.Settle();
  EXPECT_TRUE(is_red(u"85°C"));
}

TEST_F(AdvancedModeTest, EveryTabIsWholeOnTheScreenInEveryLanguage) {
  const size_t languages = LanguageTable().size();
  ASSERT_GT(languages, 1U);
  for (size_t language = 0; language < languages; ++language) {
    const gfx::Rect row = TabRow().View()->GetBounds();
    EXPECT_LE(TabRow().children.back()->View()->GetBounds().right, row.right) << Focused();
    machine_.Press({kEnter, SCAN_DOWN, kEnter});
  }
  EXPECT_NE(GetPlatformLanguage(), kDefaultLanguage);
}

TEST_F(AdvancedModeTest, PagesThatAreNeverShownDoNotOpen) {
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    if (page.form_id != 10001 && page.form_id != 10005) continue;
    EXPECT_FALSE(machine_.Call([&] { return OpenFormPage(page.page_id); }));
  }
  EXPECT_FALSE(machine_.Call([] { return OpenFormPage(0xFFF0); }));
  EXPECT_EQ(OpenForm().form_id, 10004);
}

}  // namespace
}  // namespace setup
