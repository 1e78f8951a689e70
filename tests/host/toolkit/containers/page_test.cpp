/*
 * Exercises pages, which move focus between their controls, together with the lists, tab strips
 * and drawers that are used with them. A key that the focused control leaves unused goes up
 * through its containers until one takes it, so the tests nest containers and check where focus
 * ends or which command reaches the probe. Slides, fades and timers need virtual time to run
 * before their result can be read.
 */
#include "gui/toolkit/containers/drawer_container.h"
#include "gui/toolkit/containers/horizontal_list_container.h"
#include "gui/toolkit/containers/sliding_page_container.h"
#include "gui/toolkit/containers/tavo_setup_page_container.h"
#include "gui/toolkit/containers/vertical_list_container.h"
#include "gui/toolkit/runtime/compositor.h"
#include "tests/host/toolkit/containers/container_fixture.h"

namespace toolkit {
namespace {

using testing::ElementsAre;

class Tab : public CControl {
 public:
  using Base = CControl;
  using CControl::CControl;

  bool OnKey(ACTION_CODE action) override {
    if (action == ACTION_SELECT) ++selections;
    return Base::OnKey(action);
  }

  int selections = 0;
};

using PageTest = ContainerTest;

TEST_F(PageTest, EachNavigationModeStepsWrapsOrPassesOn) {
  constexpr int kPassedOn = -1;
  // Where Up, Left, Down and Right lead from the first of three children.
  const struct {
    int mode;
    std::array<int, 4> results;
  } cases[] = {
      {0, {2, 2, 1, 1}},           {1, {kPassedOn, kPassedOn, 1, 1}},
      {2, {0, kPassedOn, 0, 1}},   {3, {0, 2, kPassedOn, 1}},
      {4, {kPassedOn, 2, 0, 1}},   {5, {kPassedOn, 2, kPassedOn, 1}},
      {6, {0, 0, 0, 1}},           {7, {kPassedOn, kPassedOn, kPassedOn, kPassedOn}},
      {200, {0, kPassedOn, 0, 1}},
  };
  CommandProbe& probe = AddProbe();
  for (const auto& [mode, results] : cases) {
    auto& page = AddControl<CPageContainer>(probe.GetView(), {{PropNavigationMode, mode}});
    const auto items = AddItems(page, 3, 10, 10);
    // The hidden fourth child must be skipped: if it counted, Up in mode 0 would wrap to index 3
    // instead of 2.
    AddItem(page, 10, 10).SetVisible(false);

    std::array<int, 4> seen{};
    for (int i = 0; const ACTION_CODE key : {ACTION_UP, ACTION_LEFT, ACTION_DOWN, ACTION_RIGHT}) {
      Focus().SetFocus(items[0]);
      Focus().OnKey(key);
      const auto index = std::find(items.begin(), items.end(), Focused()) - items.begin();
      // A recorded command means that the page declined the key, whatever has focus. Emptying the
      // list here keeps it from counting against the next key.
      seen[i++] = std::exchange(probe.commands, {}).empty() ? static_cast<int>(index) : kPassedOn;
    }
    EXPECT_EQ(seen, results) << "mode " << mode;
  }
}

TEST_F(PageTest, OutermostAndSlidingPagesWrap) {
  // The plain page has no container above it to pass the key to. The sliding page has a probe
  // above it and must wrap all the same.
  CControl* pages[] = {&AddControl<CPageContainer>(Desktop()),
                       &AddControl<CSlidingPageContainer>(AddProbe().GetView())};
  for (CControl* page : pages) {
    const auto items = AddItems(*page, 2, 10, 10);
    Focus().SetFocus(items[1]);
    Press(SCAN_DOWN);
    EXPECT_EQ(Focused(), items[0]);
  }
}

TEST_F(PageTest, EndWithNothingFocusedGoesToTheLastControlAndScrollsItsList) {
  auto& page = AddControl<CPageContainer>(Desktop());
  auto& panel = AddControl<CPageContainer>(page.GetView());
  auto& list = AddControl<CVerticalListContainer>(panel.GetView(), {{PropHeight, 100}});
  const auto rows = AddItems(list, 10, 100, 30);
  // With nothing focused the key has no control to start from, so the current page has to be set
  // for End to search.
  CCompositor::GetInstance().SetCurrentPageView(&page.GetView());

  PressAndSettle(SCAN_END);
  EXPECT_EQ(Focused(), rows.back());
  // Ten rows of 30 make 300 and the list shows 100, so the last row needs a scroll of 200.
  EXPECT_EQ(list.GetListContent().GetY(), -200);

  list.GetView().RemoveFromParent();
  CView& loose = AddItem(panel, 10, 10);
  Press(SCAN_END);
  EXPECT_EQ(Focused(), &loose);
}

// A row that leaves keys to its page, as a list item does with Tab.
class QuietRow : public CControl {
 public:
  using CControl::CControl;
  bool OnKey(ACTION_CODE /*action*/) override { return false; }
};

TEST_F(PageTest, AMemberReachedThroughTheChainIsScrolledIntoSight) {
  auto& page = AddControl<CPageContainer>(Desktop(), {{PropWidth, 300}, {PropHeight, 300}});
  auto& list = AddControl<CVerticalListContainer>(*page.GetChildHost(),
                                                  {{PropWidth, 200}, {PropHeight, 100}});
  std::vector<CView*> rows;
  for (int i = 0; i < 6; ++i) {
    rows.push_back(
        &AddControl<QuietRow>(*list.GetChildHost(),
                              {{PropWidth, 150}, {PropHeight, 30}, {PropFocusable, true}})
             .GetView());
  }
  Focus().SetFocus(rows[0]);
  const auto scrolled = [&list] { return -list.GetListContent().GetY(); };

  for (int i = 0; i < 3; ++i) Press(u'\t');
  EXPECT_EQ(Focused(), rows[3]);
  // Row 3 spans 90 to 120, so 120 - 100 = 20 is the least scroll that shows all of it. Row 5 ends
  // at 180 and needs 80.
  EXPECT_EQ(scrolled(), 20);
  for (int i = 0; i < 2; ++i) Press(u'\t');
  EXPECT_EQ(Focused(), rows[5]);
  EXPECT_EQ(scrolled(), 80);
  // Keys that the list takes itself slide it as before.
  PressAndSettle(SCAN_UP);
  PressAndSettle(SCAN_UP);
  PressAndSettle(SCAN_UP);
  EXPECT_EQ(Focused(), rows[2]);
  // Rows 4 and 3 were already in sight, so the list moved just for row 2, which starts at 60,
  // above the old top of 80.
  EXPECT_EQ(scrolled(), 60);
}

TEST_F(PageTest, UnusedKeysAndOneTimerReachTheCallback) {
  auto& page = AddControl<CSlidingPageContainer>(Desktop(), {{PropTimerPeriod, 10}});
  constexpr LayoutProperty kAgain[] = {{PropTimerPeriod, 10}};
  // Applying the same period again must not add a second timer, which would double the two events
  // expected in 2.5 s.
  page.ApplyProperties(kAgain);
  RunFor(2500ms);
  EXPECT_FALSE(page.OnKey(ACTION_ESCAPE));
  EXPECT_THAT(TakeEventCodes(),
              ElementsAre(EventCode::kTimer, EventCode::kTimer, EventCode::kDismissed));

  page.SetEventCallback([](ControlItem*, ControlEvent& event) { event.handled = true; });
  EXPECT_TRUE(page.OnKey(ACTION_ESCAPE));
}

TEST_F(PageTest, SlidesHomeAndFadesOutIn400Ms) {
  auto& page = AddControl<CPageContainer>(Desktop(), {{PropX, 20}, {PropWidth, 800}});
  CView& view = page.GetView();
  page.StartAnimation();
  RunFor(200ms);
  // The value fits a cubic ease that starts one width to the right of home: at half time 820 - 800
  // / 8 = 720.
  EXPECT_NEAR(view.GetX(), 720, 15);
  EXPECT_FALSE(PageAnimationIdle());
  // A restart in the middle of a slide must still end at the 20 set by the layout, not at the
  // place where the page was caught.
  page.StartAnimation();
  RunFor(420ms);
  EXPECT_EQ(view.GetX(), 20);
  EXPECT_TRUE(PageAnimationIdle());

  page.SetFadeOut(true);
  page.StartAnimation();
  RunFor(300ms);
  // The fade fits the same curve: after three quarters of the time 255 * (1 - 27 / 64) is about
  // 147.
  EXPECT_NEAR(view.GetAlpha(), 147, 15);
  RunFor(120ms);
  EXPECT_FALSE(view.GetVisible());
  // Full opacity comes back once the page is hidden, or it would stay invisible when shown again.
  EXPECT_EQ(view.GetAlpha(), gfx::kOpaque);

  page.StartAnimation();
  view.RemoveFromParent();
  EXPECT_TRUE(PageAnimationIdle());
}

TEST_F(PageTest, LeftAndRightInAPageSwitchTabsWithWrapping) {
  auto& screen = AddControl<CTavoSetupPageContainer>(Desktop());
  auto& strip = AddControl<CHorizontalListContainer>(
      screen.GetView(), {{PropWidth, 300}, {PropListSpacing, 10}, {PropActivateOnFocus, true}});
  std::vector<Tab*> tabs(5);
  for (Tab*& tab : tabs) {
    tab = &AddControl<Tab>(*strip.GetChildHost(), {{PropWidth, 100}, {PropFocusable, true}});
  }
  auto& page =
      AddControl<CPageContainer>(screen.GetView(), {{PropNavigationMode, NavigationMode::kRow}});
  CView& field = AddItem(page, 10, 10);
  ControlItem field_item;
  field.GetHandlerAs<CControl>()->SetId(&field_item);

  Focus().SetFocus(&tabs[0]->GetView());
  EXPECT_TRUE(events_.empty());
  Focus().SetFocus(&field);
  ASSERT_THAT(events_, testing::SizeIs(1));
  EXPECT_EQ(events_[0].code, EventCode::kFocusMoved);
  EXPECT_EQ(events_[0].focused_item, &field_item);

  // The page has a single field and passes Left on. The screen hands it to the strip, which wraps
  // from the first tab to the fifth.
  PressAndSettle(SCAN_LEFT);
  EXPECT_EQ(Focused(), &tabs[4]->GetView());
  EXPECT_EQ(Focused()->GetBounds().right, 290);
  PressAndSettle(SCAN_RIGHT);
  EXPECT_EQ(Focused(), &tabs[0]->GetView());
  EXPECT_EQ(Focused()->GetAbsX(), 10);
  // This tab got focus twice, from SetFocus and from the arrow key, but counts one selection.
  EXPECT_EQ(tabs[0]->selections, 1);

  // The screen must not hand the command that the strip passes on back to it.
  constexpr LayoutProperty kNoWrap[] = {{PropPassAtEnds, true}};
  strip.ApplyProperties(kNoWrap);
  Press(SCAN_LEFT);
  EXPECT_EQ(Focused(), &tabs[0]->GetView());
}

TEST_F(PageTest, TheDrawerOpensFromItsCornerAndClosesToTheLeft) {
  CView& outside = AddItem(AddProbe(), 10, 10);
  auto& drawer =
      AddControl<CDrawerContainer>(Desktop(), {{PropX, 700},
                                               {PropWidth, 200},
                                               {PropHeight, 300},
                                               {PropOrientation, Orientation::kVertical}});
  const auto items = AddItems(drawer, 2, 100, 40);
  CView& view = drawer.GetView();

  // The drawer spans x from 700 to 900 and opens from the 20 pixels at its right end, so 879
  // misses by one.
  MoveTo({879, 10});
  EXPECT_FALSE(drawer.IsOpen());
  MoveTo({880, 20});
  RunFor(600ms);
  EXPECT_GT(view.GetX(), 700);
  RunFor(120ms);
  EXPECT_EQ(view.GetX(), 700);
  EXPECT_EQ(items[1]->GetY(), 40);
  Focus().SetFocus(items[0]);
  Press(SCAN_DOWN);
  Press(SCAN_DOWN);
  EXPECT_EQ(Focused(), items[1]);

  // Going out over the right edge at 900 and coming back leaves the drawer open; going out to the
  // left closes it.
  for (const gfx::Point point : {gfx::Point{800, 200}, {950, 200}, {800, 200}}) MoveTo(point);
  EXPECT_TRUE(drawer.IsOpen());
  MoveTo({600, 200});
  RunFor(720ms);
  EXPECT_FALSE(view.GetVisible());
  // The closed drawer is hidden but back at its own x, and focus has left the items that can no
  // longer be seen.
  EXPECT_EQ(view.GetX(), 700);
  EXPECT_EQ(Focused(), &outside);
}

}  // namespace
}  // namespace toolkit
