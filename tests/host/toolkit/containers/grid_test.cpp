/*
 * Checks where a grid container puts its children, which keys it keeps and how it lights up. Most
 * grids here sit inside a probe that records the commands they let through, so a test can tell a
 * key that moved focus from one that was passed on. Positions are read straight after children are
 * added or removed, with no call that asks for a new layout.
 */
#include "gui/toolkit/containers/scroll_container.h"
#include "tests/host/toolkit/containers/container_fixture.h"

namespace toolkit {
namespace {

using gfx::Point;

class GridTest : public ContainerTest {
 protected:
  CScrollContainer& AddGrid(GridMode mode = GridMode::kPassKeysOn) {
    return AddControl<CScrollContainer>(probe_.GetView(), {{PropWidth, 200},
                                                           {PropAutoHeight, true},
                                                           {PropPaddingLeft, 10},
                                                           {PropPaddingTop, 10},
                                                           {PropSpacingX, 10},
                                                           {PropSpacingY, 10},
                                                           {PropGridMode, mode},
                                                           {PropFocusBackColor, theme::kAccent},
                                                           {PropHoverBackColor, theme::kGood}});
  }

  CommandProbe& probe_ = AddProbe();
};

TEST_F(GridTest, PacksAroundObstaclesAndGrowsWithItsChildren) {
  auto& grid = AddGrid();
  const auto cells = AddItems(grid, 3, 80, 40);
  EXPECT_EQ(PlaceOf(*cells[0]), (Point{10, 10}));
  EXPECT_EQ(PlaceOf(*cells[1]), (Point{100, 10}));
  // Two cells end at 10 + 80 + 10 + 80 = 180. A third would need 270 of the 200, so it starts a
  // new row at 10 + 40 + 10 = 60.
  EXPECT_EQ(PlaceOf(*cells[2]), (Point{10, 60}));
  EXPECT_EQ(grid.GetView().GetHeight(), 110);

  cells[2]->SetExcludeFromLayout(true);
  cells[2]->SetPosition(10, 10);
  cells[1]->RemoveFromParent();
  // The excluded cell still blocks the place where it stands, so the first cell has to move to its
  // right.
  EXPECT_EQ(PlaceOf(*cells[0]), (Point{100, 10}));
  EXPECT_EQ(grid.GetView().GetHeight(), 60);
}

TEST_F(GridTest, PacksButtonsFromTheBottomRight) {
  auto& grid = AddControl<CScrollContainer>(
      Desktop(), {{PropWidth, 300}, {PropHeight, 200}, {PropGridMode, GridMode::kFromBottomRight}});
  const auto cells = AddItems(grid, 2, 50, 50);
  // The cells keep their reading order, with the last one nearest the corner: it ends at 240 + 50
  // = 290, 10 short of the right edge.
  EXPECT_EQ(PlaceOf(*cells[0]), (Point{175, 150}));
  EXPECT_EQ(PlaceOf(*cells[1]), (Point{240, 150}));
}

TEST_F(GridTest, TheModeDecidesWhichKeysCycle) {
  const struct {
    GridMode mode;
    std::vector<NotifyCode> passed_on;
    int focused;
  } cases[] = {
      {GridMode::kPassKeysOn, {CMD_LEFT, CMD_NEXT_FIELD, CMD_DOWN}, 0},
      {GridMode::kCycleWithTab, {CMD_DOWN}, 0},
      {GridMode::kCycle, {CMD_NEXT_FIELD, CMD_DOWN}, 2},
  };
  for (const auto& [mode, passed_on, focused] : cases) {
    const auto cells = AddItems(AddGrid(mode), 3, 40, 40);
    Focus().SetFocus(cells[0]);
    // In both cycling modes Left wraps from cell 0 to cell 2. With kCycleWithTab the next-field
    // key then wraps back to 0; with kCycle it is passed on and focus stays at 2.
    for (const ACTION_CODE key : {ACTION_LEFT, ACTION_NEXT_FIELD, ACTION_DOWN}) Focus().OnKey(key);
    EXPECT_EQ(std::exchange(probe_.commands, {}), passed_on);
    EXPECT_EQ(Focused(), cells[focused]);
  }
}

TEST_F(GridTest, TheHighlightFollowsFocusBeforeHover) {
  CView& cell = AddItem(AddGrid(), 80, 40);
  // This pixel belongs to the grid but lies outside the cell, so it shows the grid's own back
  // color.
  const gfx::Color unlit = PixelAt(150, 3);
  MoveTo({20, 20});
  EXPECT_EQ(PixelAt(150, 3), theme::kGood);
  EXPECT_EQ(PixelAt(150, 2), unlit);

  Focus().SetFocus(&cell);
  MoveTo({500, 500});
  EXPECT_EQ(PixelAt(150, 3), theme::kAccent);
  Focus().DropFocus(cell);
  EXPECT_EQ(PixelAt(150, 3), unlit);

  // Hovering, taking focus and moving the pointer away add up to a single notice before the one
  // for the lost focus.
  ASSERT_EQ(events_.size(), 2U);
  EXPECT_EQ(events_[0].code, EventCode::kNotice);
  EXPECT_TRUE(events_[0].data.IsEmpty());
  EXPECT_EQ(events_[1].data.Number(), kNoticeFocusLost);
}

}  // namespace
}  // namespace toolkit
