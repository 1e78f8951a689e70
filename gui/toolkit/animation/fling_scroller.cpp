#include "gui/toolkit/animation/fling_scroller.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {
namespace {

constexpr double kDeceleration = 1400;  // Pixels per second squared.
constexpr double kMinGlideSeconds = 0.5;
constexpr double kMsPerSecond = 1000;
// Reports that arrive within one millisecond can suggest any speed at all.
constexpr double kMaxSpeed = 20000;

int WholeSpeed(double speed) { return static_cast<int>(std::clamp(speed, -kMaxSpeed, kMaxSpeed)); }

double SecondsToStop(int speed) { return std::abs(speed) / kDeceleration; }

int StopPosition(int start, int speed, int snap_step) {
  const int stop = static_cast<int>(start + speed * SecondsToStop(speed) / 2);
  if (snap_step == 0) return stop;
  const int step = speed < 0 ? -snap_step : snap_step;
  return step * ((stop + step / 2) / step);
}

}  // namespace

CFlingScroller::CFlingScroller(DragAxes axes)
    : glide_{{.easing = EaseOut, .on_step = [this](double fraction) { Step(fraction); }}} {
  tracker_.SetAxes(axes);
}

void CFlingScroller::Begin() {
  glide_.Stop();
  tracker_.BeginDrag();
}

void CFlingScroller::End() { Fling(tracker_.EndDrag()); }

void CFlingScroller::Fling(Velocity velocity) {
  const CView* target = tracker_.GetTarget();
  const int speed_x = tracker_.GetAxes() == DragAxes::kY ? 0 : WholeSpeed(velocity.x);
  const int speed_y = tracker_.GetAxes() == DragAxes::kX ? 0 : WholeSpeed(velocity.y);
  if (!target || (speed_x == 0 && speed_y == 0)) return;

  start_ = {target->GetX(), target->GetY()};
  stop_ = {StopPosition(start_.x, speed_x, snap_step_.x),
           StopPosition(start_.y, speed_y, snap_step_.y)};
  const double seconds =
      std::max({SecondsToStop(speed_x), SecondsToStop(speed_y), kMinGlideSeconds});
  glide_.Options().duration_ms = static_cast<uint32_t>(seconds * kMsPerSecond);
  glide_.Start();
}

void CFlingScroller::Step(double fraction) {
  tracker_.MoveTarget(
      {Interpolate(start_.x, stop_.x, fraction), Interpolate(start_.y, stop_.y, fraction)});
}

}  // namespace toolkit
