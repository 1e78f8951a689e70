/*
 * Checks how a vertical list scrolls, moves focus and keeps its rows in order, with plain boxes
 * and with tree rows that expand. Scrolling shifts the content view inside a window 100 pixels
 * high, so most expected offsets are the end of a row minus 100, capped at the content height
 * minus 100. Arrow keys slide the content and need time to settle, while paging is checked at
 * once. Some tests also compare the screen with a full repaint to catch areas that were not
 * redrawn.
 */
#include "gui/toolkit/containers/scroll_container.h"
#include "gui/toolkit/containers/tree_node_container.h"
#include "gui/toolkit/containers/vertical_list_container.h"
#include "tests/host/toolkit/containers/container_fixture.h"

namespace toolkit {
namespace {

class VerticalListTest : public ContainerTest {
 protected:
  // The content moves up as the list scrolls, so its y is negative and is turned round here.
  int Scrolled() const { return -list_.GetListContent().GetY(); }

  CTreeNodeContainer& AddNode(CControl& parent) {
    auto& node = AddControl<CTreeNodeContainer>(
        *parent.GetChildHost(),
        {{PropWidth, 200}, {PropAutoHeight, true}, {PropFocusable, true}, {PropExpandable, true}});
    node.SetValueType(ValueType::kText);
    node.SetDisplayData(u"Node");
    return node;
  }

  CVerticalListContainer& list_ =
      AddControl<CVerticalListContainer>(Desktop(), {{PropWidth, 200}, {PropHeight, 100}});
};

TEST_F(VerticalListTest, DownSkipsTitlesAndTheScrollBarFollows) {
  CView& first = AddItem(list_, 150, 50);
  AddItem(list_, 150, 40, false);
  AddItem(list_, 150, 10, false);
  const auto rows = AddItems(list_, 5, 150, 50);
  AddItem(list_, 150, 50, false);
  Focus().SetFocus(&first);
  // The content is 50 + 40 + 10 + 250 + 50 = 400 high and 100 of it shows, so the thumb takes a
  // quarter of the height, 25.
  EXPECT_EQ(CountPixels({190, 0, 193, 25}, theme::kScrollThumb), 3U * 25);
  EXPECT_EQ(CountPixels({0, 0, 200, 100}, theme::kScrollThumb), 3U * 25);

  PressAndSettle(SCAN_DOWN);
  EXPECT_EQ(Focused(), rows[0]);
  EXPECT_EQ(Scrolled(), 50);

  // The second key comes in the middle of the first one's slide.
  for (int i = 0; i < 4; ++i) Press(SCAN_DOWN);
  RunFor(150ms);
  EXPECT_EQ(Focused(), rows[4]);
  EXPECT_EQ(Scrolled(), 250);

  // Beyond the last field lies a note.
  PressAndSettle(SCAN_DOWN);
  EXPECT_EQ(Focused(), rows[4]);
  // The last Down finds no field to focus and scrolls to the end instead: 300 of 400 puts the top
  // of the thumb at 75.
  EXPECT_EQ(CountPixels({190, 75, 193, 100}, theme::kScrollThumb), 3U * 25);
  EXPECT_EQ(CountPixels({190, 0, 193, 75}, theme::kScrollThumb), 0U);

  PressAndSettle(SCAN_HOME);
  EXPECT_EQ(Focused(), &first);
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_TRUE(ScreenEqualsFullRepaint());
}

TEST_F(VerticalListTest, PagesKeepACutRowInSightAndStopAtTheEnds) {
  const auto rows = AddItems(list_, 8, 150, 30);
  Focus().SetFocus(rows[0]);
  const struct {
    fake::Key key;
    int scrolled;
    int focused;
  } steps[] = {
      {SCAN_PAGE_UP, 0, 0},     {SCAN_PAGE_DOWN, 90, 4}, {SCAN_PAGE_DOWN, 140, 5},
      {SCAN_PAGE_DOWN, 140, 5}, {SCAN_PAGE_UP, 50, 2},   {SCAN_PAGE_UP, 0, 1},
  };
  for (const auto& step : steps) {
    Press(step.key);
    EXPECT_EQ(Scrolled(), step.scrolled);
    EXPECT_EQ(Focused(), rows[step.focused]);
  }
}

TEST_F(VerticalListTest, DraggingStaysWithinTheContentAlsoWhenItShrinks) {
  const auto rows = AddItems(list_, 4, 150, 40);
  Drag({50, 90}, {80, 60});
  EXPECT_EQ(PlaceOf(list_.GetListContent()), (gfx::Point{0, -30}));
  Drag({50, 90}, {50, 5});
  // Another 85 would make 30 + 85 = 115, but the content allows just 160 - 100 = 60.
  EXPECT_EQ(Scrolled(), 60);

  rows[3]->RemoveFromParent();
  Turn();
  // Three rows of 40 leave 120 - 100 = 20 to scroll. Hiding one more leaves 80, which fits, so the
  // thumb goes as well.
  EXPECT_EQ(Scrolled(), 20);
  rows[2]->SetVisible(false);
  Turn();
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_FALSE(list_.GetViewport().GetThumb());
}

TEST_F(VerticalListTest, ShowsAFocusThatTheProgramMovedAndAnAppendedRow) {
  const auto rows = AddItems(list_, 10, 150, 30);
  Focus().SetFocus(rows[5]);
  rows[5]->NotifyAncestors(CMD_SHOW_FOCUSED);
  EXPECT_EQ(Scrolled(), 80);

  list_.ShowAppendedItem();
  RunFor(150ms);
  EXPECT_EQ(Scrolled(), 200);
  EXPECT_EQ(Focused(), rows[5]);
}

TEST_F(VerticalListTest, ARowComesBackFromTheFrontAndARemovedOneStaysAway) {
  auto& row = AddControl<CScrollContainer>(*list_.GetChildHost(), {{PropHeight, 30}});
  const auto others = AddItems(list_, 3, 150, 30);
  others[1]->RemoveFromParent();
  // Coming to the front makes the row the last child. The layout notice must put it back in its
  // old place without bringing back the removed row.
  row.GetView().BringToFront();
  row.GetView().Notify(NOTIFY_LAYOUT_CHANGED);

  std::vector<CView*> order;
  for (CView& child : list_.GetListContent().Children()) order.push_back(&child);
  EXPECT_THAT(order, testing::ElementsAre(&row.GetView(), others[0], others[2]));
  EXPECT_EQ(others[2]->GetY(), 60);
}

TEST_F(VerticalListTest, TreeRowsExpandIndentAndAreWalkedInReadingOrder) {
  auto& top = AddNode(list_);
  auto& child = AddNode(top);
  auto& grandchild = AddNode(child);
  auto& suppressed = AddNode(top);
  suppressed.SetState(ControlState::kDisabled);
  auto& next = AddNode(list_);
  Focus().SetFocus(&top.GetView());
  EXPECT_EQ(next.GetView().GetY(), 23);

  Press(SCAN_RIGHT);
  EXPECT_EQ(child.GetView().GetAbsPosition(), (gfx::Point{20, 23}));
  EXPECT_FALSE(suppressed.GetView().GetVisible());
  // The disabled node takes no room: one child of 23 is all that pushes the next row down from 23
  // to 46.
  EXPECT_EQ(next.GetView().GetY(), 46);

  Press(SCAN_DOWN);
  Press(SCAN_RIGHT);
  Press(SCAN_DOWN);
  EXPECT_EQ(Focused(), &grandchild.GetView());
  EXPECT_EQ(grandchild.GetView().GetAbsX(), 40);
  Press(SCAN_DOWN);
  EXPECT_EQ(Focused(), &next.GetView());
  // Up retraces the visible rows from last to first; the repeated entry shows that it stops at the
  // top.
  for (const auto* expected : {&grandchild, &child, &top, &top}) {
    Press(SCAN_UP);
    EXPECT_EQ(Focused(), &expected->GetView());
  }

  Press(SCAN_LEFT);
  EXPECT_EQ(next.GetView().GetY(), 23);
  EXPECT_TRUE(ScreenEqualsFullRepaint());
}

TEST_F(VerticalListTest, TreeRowsAnswerClicksByZoneAndPageThroughTheList) {
  std::vector<CTreeNodeContainer*> nodes(12);
  for (auto*& node : nodes) node = &AddNode(list_);
  // The zone that expands a row ends at x = 20. One pixel further, the click neither expands nor
  // activates it.
  Click({21, 10});
  EXPECT_FALSE(nodes[0]->IsExpanded());
  Click({20, 10});
  EXPECT_TRUE(nodes[0]->IsExpanded());
  EXPECT_TRUE(events_.empty());
  Click({170, 10});
  Focus().SetFocus(&nodes[0]->GetView());
  Press(fake::kEnter);
  EXPECT_THAT(TakeEventCodes(), testing::ElementsAre(EventCode::kActivated, EventCode::kActivated));

  Press(SCAN_PAGE_DOWN);
  EXPECT_EQ(Focused(), &nodes[8]->GetView());
  // Node 8 is the ninth row and ends at 9 * 23 = 207, so it sits at the lower edge. Node 0 is
  // expanded but has no children and stays 23 high.
  EXPECT_EQ(Scrolled(), 9 * 23 - 100);
  Press(SCAN_PAGE_UP);
  EXPECT_EQ(Focused(), &nodes[0]->GetView());
}

}  // namespace
}  // namespace toolkit
