#include "gui/toolkit/widgets/button.h"

#include "gui/toolkit/widgets/item_button.h"
#include "gui/toolkit/widgets/switch.h"
#include "tests/host/toolkit/widgets/picture_fixture.h"

namespace toolkit {
namespace {

using Events = std::vector<std::pair<int, int>>;
constexpr gfx::Point kOutside{900, 700};

class ButtonTest : public PictureTest {
 protected:
  template <class T = CButton>
  T& AddButton(std::initializer_list<LayoutProperty> properties) {
    T& button =
        AddControl<T>(Desktop(), {{PropWidth, 200}, {PropHeight, 30}, {PropFocusable, true}});
    button.ApplyProperties({properties.begin(), properties.size()});
    button.SetValueType(ValueType::kText);
    button.SetDisplayData(u"Go");
    button.SetState(ControlState::kNormal);
    return button;
  }
};

TEST_F(ButtonTest, EnterAndAClickActivateItUnlessItIsDisabled) {
  CButton& button = AddButton({});
  App().SetFocus(&button.GetView());
  Press(fake::kEnter);
  Click(button.GetView());
  EXPECT_EQ(TakeEvents(), (Events{{26, 1}, {9, -1}, {9, -1}}));

  button.SetState(ControlState::kDisabled);
  Click(button.GetView());
  button.OnKey(ACTION_SELECT);
  EXPECT_THAT(TakeEventCodes(), testing::Not(testing::Contains(EventCode::kActivated)));
}

TEST_F(ButtonTest, ItsModesChangeWhatItReports) {
  CButton& tab = AddButton({{PropNoClickActivate, true}});
  CButton& tipped = AddButton({{PropY, 100}, {PropToggleMode, true}});
  CButton& arrow = AddButton({{PropY, 200}, {PropFocusable, false}, {PropToggleState, true}});

  App().SetFocus(&tipped.GetView());
  Click(tipped.GetView());
  EXPECT_EQ(TakeEvents(), (Events{{26, 1}, {28, 0}, {29, 1}, {9, -1}}));
  App().SetFocus(&tab.GetView());
  EXPECT_EQ(TakeEvents(), (Events{{29, 1}, {27, 0}, {9, -1}}));
  MoveTo(kOutside);
  TakeEvents();
  Click(tab.GetView());
  EXPECT_EQ(TakeEvents(), Events{});
  App().ClearFocusChains();
  TakeEvents();
  Click(arrow.GetView());
  EXPECT_EQ(TakeEvents(), (Events{{9, -1}}));
}

TEST_F(ButtonTest, ShowsThePictureOrColourOfEachLook) {
  CButton& button = AddButton({{PropImageId, 1},
                               {PropHoverImageId, 2},
                               {PropFocusImageId, 3},
                               {PropTextColor, 0xff111111},
                               {PropDisabledTextColor, 0xff222222},
                               {PropSelectedFillColor, 0xff333333}});
  const CView& title = button.GetTitle().GetView();
  EXPECT_EQ(PictureAt(190, 5), 1);
  MoveTo({100, 10});
  EXPECT_EQ(PictureAt(190, 5), 2);
  MoveTo(kOutside);
  button.GetView().SetSelected(true);
  button.OnSelectionChanged();
  EXPECT_EQ(PictureAt(190, 5), 3);
  EXPECT_EQ(title.GetForeColor(), 0xff333333);

  button.SetGreyed(true);
  App().SetFocus(&button.GetView());
  EXPECT_EQ(title.GetForeColor(), 0xff222222);
  button.SetGreyed(false);
  EXPECT_EQ(title.GetForeColor(), 0xff111111);
}

TEST_F(ButtonTest, ArrangesIconAndTitle) {
  const auto with_icon = [this](IconPlacement placement) -> CButton& {
    return AddButton({{PropIconPlacement, placement},
                      {PropIconSize, 18},
                      {PropTextId0, 7},
                      {PropIconAutoSize, true},
                      {PropButtonWidth, 120}});
  };
  const CButton& left = with_icon(IconPlacement::kLeft);
  const int title_width = left.GetTitle().GetView().GetWidth();
  EXPECT_EQ(left.GetView().GetWidth(), 18 + title_width + 9);
  EXPECT_EQ(left.GetTitle().GetView().GetAbsX(), 23);
  EXPECT_EQ(PictureAt(2, 6), 7);
  EXPECT_EQ(with_icon(IconPlacement::kRight).GetIconView().GetX(), title_width + 5);
  const CButton& above = with_icon(IconPlacement::kAbove);
  EXPECT_EQ(above.GetIconView().GetX(), 51);
  EXPECT_EQ(above.GetView().GetHeight(), 18 + above.GetTitle().GetView().GetHeight());
}

TEST_F(ButtonTest, ALongTitleShrinksAndAnAutomaticSizeSettles) {
  CButton& button = AddButton({{PropWidth, 150}});
  button.SetDisplayData(u"Alles optimieren!!");
  EXPECT_LE(button.GetTitle().GetView().GetWidth(), 150);
  button.SetDisplayData(u"Go");
  EXPECT_EQ(button.GetTitle().GetFontSize(), 20);

  const CButton& automatic = AddButton({{PropAutoSize, true},
                                        {PropMarginX, 6},
                                        {PropMarginY, 4},
                                        {PropWidth, 90},
                                        {PropHeight, 40}});
  RunFor(100ms);
  EXPECT_EQ(automatic.GetView().GetWidth(), 90);
  EXPECT_EQ(automatic.GetView().GetHeight(), 40);
}

TEST_F(ButtonTest, AnItemButtonTellsOpeningFromItsAction) {
  auto& row = AddButton<CItemButton>({{PropItemIcon0, 4}, {PropItemIcon1, 5}});
  App().SetFocus(&row.GetView());
  Press(SCAN_F4);
  Press(SCAN_DELETE);
  Press(fake::kEnter);
  Click({170, 15});
  EXPECT_EQ(PictureAt(190, 15), 4);
  Click({190, 15});
  EXPECT_EQ(PictureAt(190, 15), 5);
  row.OnThirdButton({.x = 100, .y = 15});
  row.OnThirdButton({.x = 190, .y = 15});
  EXPECT_EQ(TakeEvents(), (Events{{9, 3}, {9, 0}, {9, 0}, {9, 3}}));
  MoveTo(kOutside);
  EXPECT_EQ(PixelAt(190, 15), PixelAt(kOutside.x, kOutside.y));
}

TEST_F(ButtonTest, ASwitchAsksForTheOtherPositionAndWaitsForItsPage) {
  auto& toggle = AddButton<CSwitch>({{PropSwitchOnId, 1},
                                     {PropSwitchOffId, 2},
                                     {PropSwitchDisabledOnId, 3},
                                     {PropSwitchDisabledOffId, 4}});
  toggle.SetDisplayData(true);
  App().SetFocus(&toggle.GetView());
  Click({50, 15});
  Click({100, 15});
  EXPECT_EQ(TakeEvents(), (Events{{28, 0}}));
  Click({101, 15});
  EXPECT_EQ(TakeEvents(), (Events{{9, 0}}));
  EXPECT_EQ(PictureAt(1, 1), 1);

  toggle.SetDisplayData(false);
  EXPECT_EQ(PictureAt(1, 1), 2);
  Click({150, 15});
  Press(fake::kEnter);
  EXPECT_EQ(TakeEvents(), (Events{{9, 1}}));
  toggle.SetState(ControlState::kDisabled);
  EXPECT_EQ(PictureAt(1, 1), 4);
}

}  // namespace
}  // namespace toolkit
