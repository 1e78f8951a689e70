/*
 * Drags items to new places in two kinds of container and checks that positions and focus order
 * agree afterwards. The snap list also reports the ids it was given as display data, in their new
 * order. Its fixture relies on declaration order: the list needs the probe, the items need the
 * list, and the ids are handed over once the items exist.
 */
#include <numeric>

#include "gui/toolkit/containers/flow_container.h"
#include "gui/toolkit/containers/snap_list_container.h"
#include "tests/host/toolkit/containers/container_fixture.h"

namespace toolkit {
namespace {

using gfx::Point;
using testing::ElementsAre;

class SnapListTest : public ContainerTest {
 protected:
  SnapListTest() {
    std::vector<uint16_t> ids(items_.size());
    std::iota(ids.begin(), ids.end(), 0);
    list_.SetDisplayData(ids);
  }

  std::vector<uint16_t> ReportedOrder() const {
    // Reads the newest event, so a drag must have come first.
    const std::span ids = events_.back().data.Ids();
    return {ids.begin(), ids.end()};
  }

  CommandProbe& probe_ = AddProbe();
  CSnapListContainer& list_ =
      AddControl<CSnapListContainer>(probe_.GetView(), {{PropWidth, 200},
                                                        {PropHeight, 600},
                                                        {PropListSpacing, 10},
                                                        {PropOrientation, Orientation::kVertical}});
  std::vector<CView*> items_ = AddItems(list_, 12, 200, 40);
};

TEST_F(SnapListTest, ADragReportsEveryIdInTheNewOrder) {
  // Items lie 40 + 10 = 50 apart. A drop far past the end puts item 0 in the last place, 11 * 50 =
  // 550, and the sideways part of the drag is ignored.
  Drag({50, 20}, {120, 700});
  EXPECT_THAT(ReportedOrder(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0));
  EXPECT_EQ(PlaceOf(*items_[0]), (Point{0, 550}));
  EXPECT_EQ(items_[11]->GetY(), 500);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kLast), items_[0]);

  // Picks up item 11, now at 500, and carries it up by 450 to 50, the second place.
  Drag({50, 520}, {50, 70});
  EXPECT_THAT(ReportedOrder(), ElementsAre(1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0));
  Focus().SetFocus(items_[1]);
  Press(SCAN_DOWN);
  EXPECT_EQ(Focused(), items_[11]);
}

TEST_F(SnapListTest, AShortDragSnapsBackAndARemovedItemIsNotReported) {
  items_[11]->RemoveFromParent();
  // Moving by 19 pixels is too little to change places, yet the order is still reported, without
  // the id of the removed item.
  Drag({50, 70}, {50, 89});
  EXPECT_THAT(ReportedOrder(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_EQ(items_[1]->GetY(), 50);
  EXPECT_EQ(items_[0]->GetNextSibling(), items_[1]);
}

TEST_F(SnapListTest, KeysScrollAndLeaveAtTheEnds) {
  list_.GetView().SetHeight(100);
  Focus().SetFocus(items_[0]);
  for (const auto key : {SCAN_UP, SCAN_LEFT, SCAN_PAGE_DOWN}) Press(key);
  // Page Down is missing here because the list uses it itself.
  EXPECT_THAT(probe_.commands, ElementsAre(CMD_UP, CMD_LEFT));

  PressAndSettle(SCAN_END);
  EXPECT_EQ(Focused(), items_[11]);
  // The spacing of 10 also follows the last item, which therefore ends above the lower edge at
  // 100.
  EXPECT_EQ(Focused()->GetBounds().bottom, 90);
  list_.ResetScroll();
  EXPECT_EQ(items_[0]->GetAbsY(), 0);
}

using FlowTest = ContainerTest;

TEST_F(FlowTest, WrapsItsItemsAndLetsThemChangePlacesInARow) {
  auto& flow = AddControl<CFlowContainer>(Desktop(), {{PropWidth, 300},
                                                      {PropHeight, 200},
                                                      {PropPaddingLeft, 10},
                                                      {PropPaddingTop, 10},
                                                      {PropSpacingX, 10},
                                                      {PropSpacingY, 10}});
  const auto items = AddItems(flow, 3, 100, 40);
  EXPECT_EQ(PlaceOf(*items[1]), (Point{120, 10}));
  EXPECT_EQ(PlaceOf(*items[2]), (Point{10, 60}));

  // The drop lies beyond the right edge, so item 0 trades places with item 1 in its row and the
  // row below stays as it was.
  Drag({50, 30}, {400, 45});
  EXPECT_EQ(PlaceOf(*items[1]), (Point{10, 10}));
  EXPECT_EQ(PlaceOf(*items[0]), (Point{120, 10}));
  EXPECT_EQ(PlaceOf(*items[2]), (Point{10, 60}));

  EXPECT_TRUE(flow.OnKey(ACTION_HOME));
  EXPECT_EQ(Focused(), items[1]);
  EXPECT_FALSE(flow.OnKey(ACTION_LEFT));
  EXPECT_TRUE(flow.OnKey(ACTION_RIGHT));
  EXPECT_EQ(Focused(), items[0]);
}

}  // namespace
}  // namespace toolkit
