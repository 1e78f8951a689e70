/*
 * Drives animations, flings and pointer drags on a virtual clock and checks the values and
 * positions that result. The tests advance the clock and step the shared manager themselves, so
 * each expected number can be worked out to within a small tolerance. The animation's callbacks
 * write into one list, which each check empties again. The drag tests build on the same fixture
 * and feed in pointer reports, whose spacing in time sets the speed of a fling.
 */
#include "gui/toolkit/animation/animation.h"

#include "gui/toolkit/animation/animation_manager.h"
#include "gui/toolkit/animation/fling_scroller.h"
#include "tests/support/toolkit_fixture.h"

namespace toolkit {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Lies outside the 0 to 1 range of progress, so the end of a run can share a list with the steps
// and its place among them is checked too.
constexpr double kFinished = -1;

class AnimationTest : public ToolkitTest {
 protected:
  AnimationTest() : ToolkitTest{{320, 240}} {}

  void StepAfter(fake::Duration time) {
    machine_.clock().Advance(time);
    CAnimationManager::GetInstance().OnAnimate();
  }

  void ExpectReports(const std::vector<double>& expected) {
    // Reading the clock takes a little virtual time.
    EXPECT_THAT(std::exchange(reports_, {}), Pointwise(DoubleNear(0.003), expected));
  }

  std::vector<double> reports_;
  // The callbacks write to reports_, which is declared first so that it outlives the animation.
  CAnimation animation_{{.duration_ms = 400,
                         .on_step = [this](double progress) { reports_.push_back(progress); },
                         .on_finished = [this] { reports_.push_back(kFinished); }}};
};

TEST_F(AnimationTest, ProgressFollowsTheClockInEitherDirection) {
  const auto run = [this] {
    animation_.Start();
    // The steps fall at 100, 300, 450 and 550 ms of a 400 ms run: 0.25, 0.75, then 1.0 because
    // progress is capped, and nothing from the last one as the run is over.
    for (const auto time : {100ms, 200ms, 150ms, 100ms}) StepAfter(time);
  };
  run();
  ExpectReports({0.25, 0.75, 1.0, kFinished});
  EXPECT_FALSE(CAnimationManager::GetInstance().IsAnimating());

  animation_.Options().reversed = true;
  run();
  ExpectReports({0.75, 0.25, 0.0, kFinished});
}

TEST_F(AnimationTest, NextPassBeginsAtTheStepThatEndedTheLast) {
  for (const auto end : {AnimationEnd::kRepeat, AnimationEnd::kPingPong}) {
    animation_.Options().end = end;
    animation_.Start();
    // This step comes 60 ms late, yet the next pass counts from it: 100 ms later progress is 100 /
    // 400 = 0.25, not 160 / 400 = 0.4. Ping-pong runs that pass backwards and so reports 0.75.
    StepAfter(460ms);
    StepAfter(100ms);
  }
  ExpectReports({1.0, kFinished, 0.25, 1.0, kFinished, 0.75});
}

TEST_F(AnimationTest, TimeSpentStoppedDoesNotCount) {
  animation_.Options().easing = EaseCubic;
  animation_.Start();
  StepAfter(100ms);
  animation_.Stop();
  StepAfter(500ms);
  animation_.Resume();
  StepAfter(100ms);
  // Easing cubes the elapsed share: 100 / 400 gives 1/64, and 200 / 400 gives 1/8 because the 500
  // ms spent stopped are left out.
  ExpectReports({1.0 / 64, 1.0 / 8});
}

TEST_F(AnimationTest, StepMayDestroyItsOwnAndAnotherAnimation) {
  std::unique_ptr<CAnimation> animations[2];
  int steps = 0;
  for (auto& animation : animations) {
    animation = std::make_unique<CAnimation>(AnimationOptions{.on_step =
                                                                  [&](double) {
                                                                    // Whichever animation steps first destroys both, so
                                                                    // the manager must cope with entries that vanish
                                                                    // during a pass.
                                                                    for (auto& doomed : animations)
                                                                      doomed.reset();
                                                                    ++steps;
                                                                  },
                                                              .on_finished = [] { FAIL(); }});
    animation->Start();
  }
  StepAfter(1ms);
  EXPECT_EQ(steps, 1);
}

TEST_F(AnimationTest, FlingGlidesAsFarAsItsSpeedCarries) {
  struct Case {
    DragAxes axes;
    gfx::Point start;
    Velocity velocity;
    int snap;
    fake::Duration duration;
    gfx::Point stop;
  };
  // Without snapping, the distances fit speed squared / 2800: 700 gives 175 and 280 gives 28.
  // Snapping rounds the stop to a multiple of 100: 74 + 175 = 249 goes to 200, but 75 + 175 = 250
  // goes to 300.
  const Case cases[] = {
      {DragAxes::kX, {0, 0}, {700, 700}, 0, 500ms, {175, 0}},
      {DragAxes::kY, {0, 0}, {2800, -280}, 0, 500ms, {0, -28}},
      {DragAxes::kBoth, {0, 0}, {2800, 700}, 0, 2s, {2800, 175}},
      {DragAxes::kX, {74, 0}, {700, 0}, 100, 500ms, {200, 0}},
      {DragAxes::kX, {75, 0}, {700, 0}, 100, 500ms, {300, 0}},
      {DragAxes::kX, {-74, 0}, {-700, 0}, 100, 500ms, {-200, 0}},
  };
  CView& view = Desktop().AddView();
  for (const Case& c : cases) {
    CFlingScroller scroller{c.axes};
    scroller.SetTarget(&view);
    scroller.SetSnapStep({c.snap, 0});
    view.SetPosition(c.start.x, c.start.y);
    scroller.Fling(c.velocity);
    // Looking 5 ms before and 5 ms after the expected end pins the duration down from both sides.
    StepAfter(c.duration - 5ms);
    EXPECT_TRUE(scroller.IsGliding());
    StepAfter(10ms);
    EXPECT_FALSE(scroller.IsGliding());
    EXPECT_EQ(view.GetAbsPosition(), c.stop) << "case " << &c - cases;
  }
}

class DragTest : public AnimationTest {
 protected:
  DragTest() {
    view_.SetPosition(100, 100);
    view_.SetSize(50, 50);
    view_.SetPointerEnabled(true);
  }

  // Drags to the right, by `step` pixels every 10 ms.
  void Swipe(int moves, int step) {
    const auto report = [](gfx::Point point, PointerButton button) {
      App().DispatchPointer({.position = point, .button = button});
    };
    gfx::Point point = CenterOf(view_);
    report(point, PointerButton::kLeft);
    for (int move = 0; move < moves; ++move) {
      machine_.clock().Advance(10ms);
      point.x += step;
      report(point, PointerButton::kLeft);
    }
    report(point, PointerButton::kNone);
  }

  CWidget& widget_ = Desktop().Add<CWidget>();
  CView& view_ = widget_.GetView();
};

TEST_F(DragTest, OnlyALongEnoughSwipeGlidesOn) {
  widget_.SetPressBehavior(PressBehavior::kFling);
  // Neither 28 pixels in four moves nor 10 pixels in five sets off a glide, so the view stays at
  // 100 + 28 + 10 = 138.
  Swipe(4, 7);
  Swipe(5, 2);
  StepAfter(1s);
  EXPECT_EQ(view_.GetX(), 138);

  Swipe(5, 7);
  EXPECT_EQ(view_.GetX(), 173);
  StepAfter(250ms);
  // The glide slows evenly, so half of its 500 ms covers three quarters of the 175 pixels.
  EXPECT_NEAR(view_.GetX(), 173 + 175 * 3 / 4, 8);
  StepAfter(260ms);
  EXPECT_NEAR(view_.GetX(), 173 + 175, 8);
}

TEST_F(DragTest, MinusOneIsALimitLikeAnyOther) {
  widget_.SetPressBehavior(PressBehavior::kFling);
  widget_.GetFlingScroller().SetLimits({.min = -1}, {});
  // Five moves of -24 would lead to 100 - 120 = -20, so the limit has to hold the drag as well as
  // any glide after it.
  Swipe(5, -24);
  EXPECT_EQ(view_.GetX(), -1);
  StepAfter(100ms);
  EXPECT_EQ(view_.GetX(), -1);
}

TEST_F(DragTest, DraggedWidgetComesToTheFrontAndKeepsToItsAxis) {
  Desktop().AddView();
  widget_.SetPressBehavior(PressBehavior::kDrag);
  widget_.GetDragTracker().SetAxes(DragAxes::kY);
  Drag({110, 110}, {200, 150});
  MoveTo({0, 0});
  EXPECT_EQ(view_.GetAbsPosition(), (gfx::Point{100, 140}));
  EXPECT_EQ(Desktop().GetLastChild(), &view_);
}

TEST_F(DragTest, ResizingStopsAtItsLimits) {
  widget_.SetPressBehavior(PressBehavior::kResize);
  widget_.GetResizeTracker().SetLimits({.max = 80}, {});
  Drag({110, 110}, {200, 130});
  // The width would be 50 + 90 = 140 and is held at 80, while the height has no limit and becomes
  // 50 + 20 = 70.
  EXPECT_EQ(view_.GetBounds(), (gfx::Rect{100, 100, 180, 170}));
}

TEST_F(DragTest, DragEndsAtTheReleaseEvenIfThePressedRowHasGone) {
  widget_.SetPressBehavior(PressBehavior::kFling);
  CView& row = AddBox(view_, {0, 0, 50, 20});
  row.SetPointerEnabled(true);
  MoveTo({110, 110});
  PressButton();
  row.RemoveFromParent();
  MoveTo({115, 110});
  ReleaseButton();
  MoveTo({200, 110});
  EXPECT_EQ(view_.GetX(), 105);
}

TEST_F(DragTest, DragEndsWithACancelledCaptureOrTheWidgetItself) {
  widget_.SetPressBehavior(PressBehavior::kDrag);
  MoveTo({110, 110});
  PressButton();
  App().CancelPointerCapture();
  MoveTo({120, 120});
  ReleaseButton();
  EXPECT_EQ(view_.GetX(), 100);

  // The pointer still rests at (120, 120), inside the view, so this press begins a new drag for
  // the removal to interrupt.
  PressButton();
  view_.RemoveFromParent();
  MoveTo({130, 130});
  ReleaseButton();
}

}  // namespace
}  // namespace toolkit
