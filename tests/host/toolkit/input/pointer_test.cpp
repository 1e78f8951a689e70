/*
 * Checks how pointer input becomes hover, press, drag, click and focus events on views. Two probes
 * stand side by side on one page and write to a shared log, so an expected list states both who
 * was told and in what order. While a button is held, the pressed view captures the pointer, and
 * hover returns to the view under the pointer after the release. The last group removes the page
 * in the middle of each kind of event.
 */
#include "gui/toolkit/input/pointer_dispatcher.h"
#include "gui/toolkit/runtime/host.h"
#include "tests/host/toolkit/probe.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Inside a_ only, as kOnB is inside b_ only.
constexpr gfx::Point kOnA{50, 50};
constexpr gfx::Point kOnB{150, 50};

class PointerTest : public ToolkitTest {
 protected:
  PointerTest() : ToolkitTest{{320, 240}} {
    CApplication::AddFocusMember(a_.GetView(), true);
    CApplication::AddFocusMember(b_.GetView(), true);
    // The pointer already hovers over a_ when a test begins, and the log is empty.
    MoveTo(kOnA);
    log_.Take();
  }

  EventLog log_;
  CView& page_ = AddBox(Desktop(), {0, 0, 320, 240});
  Probe& a_ = page_.Add<Probe>("a", log_, gfx::Rect{10, 20, 100, 100});
  Probe& b_ = page_.Add<Probe>("b", log_, gfx::Rect{100, 20, 200, 100});
};

TEST_F(PointerTest, HoverAndCursorFollowThePointer) {
  MoveTo(kOnB);
  EXPECT_THAT(log_.Take(), ElementsAre("a leave", "b move"));
  // Events carry positions relative to the view: 150 - 100 across and 50 - 20 down.
  EXPECT_EQ(b_.last_event.x, 50);
  EXPECT_EQ(b_.last_event.y, 30);
  EXPECT_EQ(CDesktop::GetInstance().GetCursorView().GetAbsPosition(), kOnB);

  // With the hover forgotten, b_ gets no "leave" when the pointer goes.
  CApplication::ForgetHover();
  MoveTo(kOnA);
  EXPECT_THAT(log_.Take(), ElementsAre("a move"));
}

TEST_F(PointerTest, ClickTakesTheFocusFromAnotherView) {
  CApplication::SetFocus(&b_.GetView());
  log_.Take();
  Click(kOnA);
  // The focused b_ hears of a press on another view, and the focus changes after "up" but before
  // "click". The second click finds a_ focused, so those lines are gone.
  EXPECT_THAT(log_.Take(),
              ElementsAre("a down", "b elsewhere", "a up", "b out", "a in", "a click", "a move"));
  Click(kOnA);
  EXPECT_THAT(log_.Take(), ElementsAre("a down", "a up", "a click", "a move"));
}

TEST_F(PointerTest, ReleaseIsAClickOnlyNearThePressAndWithoutAMove) {
  // Dispatches a press and then a release at another point, with no move reported between them.
  const auto release_at = [this](gfx::Point point) {
    App().DispatchPointer({.position = kOnA, .button = PointerButton::kLeft});
    App().DispatchPointer({.position = point});
    return log_.Take();
  };
  // A release 20 pixels away in both directions still counts as near; 21 pixels is too far.
  EXPECT_THAT(release_at({70, 30}), Contains("a click"));
  EXPECT_THAT(release_at({71, 50}), Not(Contains("a click")));
  // One pixel is near enough, but a move while the button is down rules out the click.
  Drag(kOnA, {51, 50});
  EXPECT_THAT(log_.Take(), Not(Contains("a click")));
}

TEST_F(PointerTest, PressedViewGetsAllDragsAndTheRelease) {
  PressButton();
  MoveTo(kOnB);
  // The drag goes to a_, while its hit field names the view that is really under the pointer.
  EXPECT_EQ(a_.last_event.hit, &b_.GetView());
  ReleaseButton();
  EXPECT_THAT(log_.Take(), ElementsAre("a down", "a leave", "a drag", "a up", "b move"));
}

TEST_F(PointerTest, HoverWorksAgainAfterARightClick) {
  PressButton(PointerStateCode::kRightButton);
  // A right press captures the pointer as well, but logs neither "down" nor "up".
  MoveTo(kOnB);
  ReleaseButton();
  EXPECT_THAT(log_.Take(), ElementsAre("a leave", "a drag", "b move"));
}

TEST_F(PointerTest, AnotherButtonReleasesTheLeftOne) {
  for (const auto button : {PointerStateCode::kThirdButton, PointerStateCode::kRightButton}) {
    MoveTo(kOnA);
    PressButton();
    MoveTo(kOnB);
    PressButton(button);
    // Pressing a second button ends the left press at once. Letting go then only restores the
    // hover, with no second "up".
    EXPECT_THAT(log_.Take(), Contains("a up"));
    ReleaseButton();
    EXPECT_THAT(log_.Take(), ElementsAre("b move"));
  }
}

TEST_F(PointerTest, CancelledCaptureEndsWithoutAClick) {
  PressButton();
  // Cancelling sends the "up" itself, so the real release that follows brings only a move.
  App().CancelPointerCapture();
  ReleaseButton();
  EXPECT_THAT(log_.Take(), ElementsAre("a down", "a up", "a move"));
}

TEST_F(PointerTest, ButtonsOverTheInputPanelAreNotReported) {
  struct PanelHost : Host {
    bool InputPanelContains(gfx::Point point) override { return point == kOnA; }
  } host;
  ConnectHost(&host);
  Click(kOnA);
  EXPECT_THAT(log_.Take(), IsEmpty());
}

// The parameter is the word for the event during which the page is removed.
class PageRemovedTest : public PointerTest, public testing::WithParamInterface<const char*> {};

TEST_P(PageRemovedTest, LeavesNothingPointingAtIt) {
  CApplication::SetFocus(&b_.GetView());
  const Weak<CView> page{&page_};
  // Runs inside a handler that belongs to the page being removed, so the dispatcher must not touch
  // the view, its handler or the page after the callback returns.
  a_.on_event = b_.on_event = [&](const std::string& what) {
    if (what == GetParam()) page->RemoveFromParent();
  };
  // Together these steps cause every event in the parameter list. The focus set on b_ above is
  // needed for "elsewhere" and "out".
  Click(kOnA);
  Press(u'x');
  Drag(kOnA, kOnB);

  EXPECT_FALSE(page);
  EXPECT_EQ(Focus().Navigate(FocusTarget::kFirst), nullptr);
  EXPECT_EQ(Focus().GetFocusedView(), nullptr);
  EXPECT_EQ(CPointerDispatcher::GetInstance().GetCapturedView(), nullptr);
}

// Each word must match one that Probe records. Otherwise the page would never be removed and the
// test would fail.
INSTANTIATE_TEST_SUITE_P(During, PageRemovedTest,
                         testing::Values("down", "elsewhere", "up", "out", "in", "click", "move",
                                         "key", "drag", "leave"));

}  // namespace
}  // namespace toolkit
