#include <algorithm>
#include <utility>

#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/favorites/quorlet_list.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

constexpr size_t kDefaultCount = 16;
constexpr QuorletEntry kLostEntry{.key_number = 1, .key_group = 0, .form_id = 4242};
constexpr int kListLeft = 624;

class FavoritesTest : public testing::Test {
 protected:
  void OpenPage() {
    machine_.EnterSetup();
    machine_.Press(SCAN_F3);
    ASSERT_TRUE(machine_.Shows(u"Setup Tree Map"));
  }

  void SaveFromTheExitTab() {
    machine_.Press(SCAN_ESC);
    machine_.OpenTab(u"Exit");
    machine_.OpenRow(u"Save Changes & Exit");
    machine_.Press(fake::kEnter);
    machine_.Settle();
  }

  std::vector<QuorletEntry> Stored() {
    return ElementsFromBytes<QuorletEntry>(
        machine_.variables().Get(kQuorletVariable).value_or(Bytes{}));
  }

  static bool IsListed(std::u16string_view prompt) {
    const auto shown = fake::SetupMachine::Find(prompt);
    return shown && shown->place.left >= kListLeft;
  }

  fake::SetupMachine machine_;
};

TEST_F(FavoritesTest, AControlIsAddedOnceOpenedEditedOnTheTabAndSaved) {
  OpenPage();
  EXPECT_EQ(QuorletList().size(), kDefaultCount);
  machine_.ClickText(u"Delete All");
  machine_.ClickText(u"Boot");
  machine_.Press(SCAN_RIGHT);
  machine_.ClickText(u"Fast Boot");
  machine_.Press(fake::kEnter);
  machine_.Press(fake::kEnter);
  ASSERT_EQ(QuorletList().size(), 1U);
  ASSERT_TRUE(IsListed(u"Fast Boot"));
  const QuorletEntry added = QuorletList()[0];
  EXPECT_EQ(machine_.variables().Get<uint8_t>(kFavoritesDeletedVariable), 0);

  machine_.ClickText(u"Fast Boot");
  machine_.Press(SCAN_F4);
  EXPECT_EQ(OpenForm().form_id, added.form_id);
  EXPECT_EQ(machine_.FocusedText(), u"Fast Boot | Disabled");

  machine_.OpenTab(u"Quorlet");
  machine_.Choose(u"Fast Boot", u"Enabled");
  EXPECT_EQ(machine_.FocusedText(), u"Fast Boot | Enabled");
  EXPECT_TRUE(Stored().empty());

  // The open tab follows the list.
  machine_.Press(SCAN_F3);
  machine_.ClickText(u"Fast Boot");
  machine_.Press(SCAN_DELETE);
  machine_.Press(SCAN_ESC);
  EXPECT_TRUE(IsAdvancedModeShown());
  EXPECT_FALSE(machine_.Shows(u"Fast Boot"));

  machine_.Press(SCAN_F3);
  machine_.Press(fake::kEnter);
  ASSERT_EQ(QuorletList().size(), 1U);
  const QuorletEntry first_of_main = QuorletList()[0];
  SaveFromTheExitTab();
  EXPECT_EQ(Stored(), std::vector{first_of_main});
}

TEST_F(FavoritesTest, DeleteAllLastsUntilTheDefaultsAreRecovered) {
  OpenPage();
  machine_.ClickText(u"Delete All");
  SaveFromTheExitTab();
  EXPECT_FALSE(machine_.variables().Get(kQuorletVariable));
  EXPECT_EQ(machine_.variables().Get<uint8_t>(kFavoritesDeletedVariable), 1);

  OpenPage();
  EXPECT_TRUE(QuorletList().empty());
  machine_.ClickText(u"Recover Default");
  EXPECT_EQ(machine_.variables().Get<uint8_t>(kFavoritesDeletedVariable), 0);
  SaveFromTheExitTab();
  EXPECT_EQ(Stored().size(), kDefaultCount);
}

TEST_F(FavoritesTest, KeepsEntriesWithoutAControlAndDropsAPartialOne) {
  const std::vector<QuorletEntry> lost(150, kLostEntry);
  Bytes stored = ToVector(BytesOfElements(lost));
  stored.insert(stored.end(), {1, 2, 3});
  machine_.variables().Set(kQuorletVariable, stored, kStoredRuntime);

  OpenPage();
  machine_.ClickText(u"Recover Default");
  SaveFromTheExitTab();
  EXPECT_EQ(machine_.variables().Get(kQuorletVariable)->size(),
            (lost.size() + kDefaultCount) * sizeof(QuorletEntry));
}

TEST_F(FavoritesTest, TheTreeExpandsTurnsPagesAndIsReachedByKeyboard) {
  OpenPage();
  machine_.SavePicture("favorites");
  machine_.ClickText(u"Advanced");
  const std::u16string first = machine_.FocusedText();
  const size_t collapsed_texts = ShownTexts().size();

  constexpr gfx::Point kToggle{245, 641};
  constexpr gfx::Point kPageDown{203, 641};
  machine_.Click(kToggle.x, kToggle.y);
  EXPECT_TRUE(machine_.Shows(u"collapse all"));
  EXPECT_GT(ShownTexts().size(), collapsed_texts);
  machine_.SavePicture("favorites_expanded");
  machine_.Click(kPageDown.x, kPageDown.y);
  EXPECT_FALSE(machine_.Shows(first));
  machine_.Click(kToggle.x, kToggle.y);
  EXPECT_TRUE(machine_.Shows(u"expand all"));
  EXPECT_EQ(ShownTexts().size(), collapsed_texts);

  // Past the tree's bar to the list, where Delete leaves the focus on the next row.
  machine_.Type(u"\t\t");
  const std::u16string doomed = machine_.FocusedText();
  ASSERT_TRUE(IsListed(doomed));
  machine_.Press(SCAN_DELETE);
  EXPECT_EQ(QuorletList().size(), kDefaultCount - 1);
  EXPECT_NE(machine_.FocusedText(), doomed);
  EXPECT_TRUE(IsListed(machine_.FocusedText()));

  machine_.Press(SCAN_F6);
  EXPECT_FALSE(machine_.Shows(u"Optimize All"));
}

TEST_F(FavoritesTest, ASettingThatCannotBeChangedNowCanStillBeChosen) {
  OpenPage();
  machine_.ClickText(u"Delete All");
  machine_.ClickText(u"Boot");
  // Greyed while Fast Boot is off.
  machine_.ClickText(u"Next Boot After Power Loss");
  machine_.Press(fake::kEnter);
  // Read-only, on a page below.
  machine_.ClickText(u"Secure Boot");
  machine_.Press(SCAN_RIGHT);
  machine_.ClickText(u"Secure Boot State");
  machine_.Press(fake::kEnter);
  EXPECT_EQ(QuorletList().size(), 2U);
  EXPECT_TRUE(IsListed(u"Next Boot After Power Loss"));
  EXPECT_TRUE(IsListed(u"Secure Boot State"));
}

TEST_F(FavoritesTest, AFavouriteWhoseSettingIsHiddenNowKeepsARowThatDeletes) {
  machine_.EnterSetup();
  machine_.OpenTab(u"Advanced");
  machine_.OpenRow(u"SATA Configuration");
  machine_.Press(SCAN_F3);
  machine_.ClickText(u"Delete All");
  machine_.ClickText(u"Advanced");
  machine_.ClickText(u"SATA Configuration");
  machine_.Press(SCAN_RIGHT);
  machine_.ClickText(u"SATA Mode");
  machine_.Press(fake::kEnter);
  ASSERT_EQ(QuorletList().size(), 1U);

  machine_.Press(SCAN_ESC);
  machine_.Choose(u"SATA Controller", u"Disabled");
  ASSERT_FALSE(machine_.Shows(u"SATA Mode"));
  machine_.Press(SCAN_F3);
  ASSERT_TRUE(IsListed(u"SATA Mode"));
  machine_.ClickText(u"SATA Mode");
  machine_.Press(SCAN_DELETE);
  EXPECT_TRUE(QuorletList().empty());
  EXPECT_FALSE(IsListed(u"SATA Mode"));
}

// A row goes away from within its own handler.
TEST_F(FavoritesTest, RowsDeleteOneAfterAnotherDownToTheLast) {
  OpenPage();
  machine_.Type(u"\t\t");
  machine_.Press(SCAN_END);
  const std::u16string last = machine_.FocusedText();
  ASSERT_TRUE(IsListed(last));
  machine_.Press(SCAN_DELETE);
  EXPECT_FALSE(machine_.Shows(last));
  ASSERT_EQ(QuorletList().size(), kDefaultCount - 1);

  // By the pointer, on the icon at the right end of the row that is now the last.
  const auto new_last = fake::SetupMachine::Find(machine_.FocusedText());
  ASSERT_TRUE(new_last && IsListed(new_last->text));
  constexpr int kIconX = kListLeft + 5 + 362 - 8;
  const int row_y = (new_last->place.top + new_last->place.bottom) / 2;
  machine_.Click(kIconX, row_y);
  EXPECT_FALSE(IsListed(new_last->text));
  ASSERT_EQ(QuorletList().size(), kDefaultCount - 2);
  // Where the row was, nothing answers any more.
  machine_.MovePointer(kIconX - 100, row_y);
  machine_.Click(kIconX, row_y);
  ASSERT_EQ(QuorletList().size(), kDefaultCount - 2);

  for (size_t left = QuorletList().size(); left > 0; --left) {
    const std::u16string doomed = machine_.FocusedText();
    ASSERT_TRUE(IsListed(doomed)) << left;
    machine_.Press(SCAN_DELETE);
    ASSERT_EQ(QuorletList().size(), left - 1);
  }
  EXPECT_EQ(machine_.FocusedText(), u"Recover Default");
  machine_.ClickText(u"Recover Default");
  EXPECT_EQ(QuorletList().size(), kDefaultCount);
}

TEST_F(FavoritesTest, TheTreeDoesNotFollowASubmenuBackUpItsPath) {
  machine_.EnterSetup();
  const auto count_rows = [this] {
    machine_.Press(SCAN_F3);
    size_t rows = 0;
    ForEachNode(*CurrentPage(),
                [&rows](const PageNode& node) { rows += node.widget_kind == Widget::kTreeNode; });
    machine_.Press(SCAN_ESC);
    return rows;
  };
  const size_t before = count_rows();

  const forms::SETUP_PAGE& top = *FindPageById(OpenForm().page_id);
  forms::SETUP_CONTROL link = *std::ranges::find_if(top.controls, &forms::SETUP_CONTROL::IsSubmenu);
  forms::SETUP_PAGE& below = *FindPageById(std::exchange(link.destination_page, top.page_id));
  below.controls.push_back(link);
  EXPECT_EQ(count_rows(), before + 1);
}

}  // namespace
}  // namespace setup
