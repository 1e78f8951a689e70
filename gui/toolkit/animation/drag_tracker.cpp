#include "gui/toolkit/animation/drag_tracker.h"

#include <algorithm>
#include <cstdlib>

#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/clock.h"

namespace toolkit {
namespace {

// A release this near to the press has no speed.
constexpr int kSlightDrag = 10;
constexpr double kMsPerSecond = 1000;

}  // namespace

void PointerTracker::SetLimits(const Limits& x, const Limits& y) {
  x_limits_ = x;
  y_limits_ = y;
}

bool PointerTracker::BeginTracking() {
  if (!target_) return false;
  CApplication& application = CApplication::GetInstance();
  press_ = application.GetPointerPosition();
  application.AddPointerListener(*this);
  active_ = true;
  return true;
}

void PointerTracker::EndTracking() {
  CApplication::GetInstance().RemovePointerListener(*this);
  active_ = false;
}

gfx::Point PointerTracker::DistanceFromPress(gfx::Point position) const {
  return {position.x - press_.x, position.y - press_.y};
}

void PointerTracker::Apply(gfx::Point value, void (CView::*set_x)(int), void (CView::*set_y)(int)) {
  // The first setter may drop the target, and this tracker with it.
  const Ref<CView> target{target_};
  if (!target) return;
  const DragAxes axes = axes_;
  const gfx::Point limited{x_limits_.Clamp(value.x), y_limits_.Clamp(value.y)};
  if (axes != DragAxes::kY) (*target.*set_x)(limited.x);
  if (axes != DragAxes::kX) (*target.*set_y)(limited.y);
}

void CDragTracker::BeginDrag() {
  if (!BeginTracking()) return;
  start_ = GetTarget()->GetAbsPosition();
  last_position_ = CApplication::GetInstance().GetPointerPosition();
  last_move_ms_ = GetTickMs();
  moves_ = 0;
}

void CDragTracker::OnMove(gfx::Point position) {
  const CView* target = GetTarget();
  if (!IsActive() || !target) return;
  RecordSample(position);

  // Worked out on the screen, so that the target stays under the pointer when its parent scrolls.
  const gfx::Point distance = DistanceFromPress(position);
  const gfx::Point present = target->GetAbsPosition();
  MoveTarget({target->GetX() + start_.x + distance.x - present.x,
              target->GetY() + start_.y + distance.y - present.y});
}

void CDragTracker::MoveTarget(gfx::Point position) { Apply(position, &CView::SetX, &CView::SetY); }

void CDragTracker::RecordSample(gfx::Point position) {
  const uint64_t now_ms = GetTickMs();
  const auto interval_ms = static_cast<double>(std::max<uint64_t>(now_ms - last_move_ms_, 1));
  samples_[moves_++ % kSampleCount] = {
      (position.x - last_position_.x) * kMsPerSecond / interval_ms,
      (position.y - last_position_.y) * kMsPerSecond / interval_ms};
  last_position_ = position;
  last_move_ms_ = now_ms;
}

Velocity CDragTracker::EndDrag() {
  const bool was_active = IsActive();
  EndTracking();
  const gfx::Point distance = DistanceFromPress(CApplication::GetInstance().GetPointerPosition());
  const bool slight = std::abs(distance.x) <= kSlightDrag && std::abs(distance.y) <= kSlightDrag;
  if (!was_active || moves_ < kSampleCount || slight) return {};

  Velocity sum;
  for (const Velocity& sample : samples_) {
    sum.x += sample.x;
    sum.y += sample.y;
  }
  return {sum.x / kSampleCount, sum.y / kSampleCount};
}

void CResizeTracker::BeginDrag() {
  if (BeginTracking()) start_size_ = {GetTarget()->GetWidth(), GetTarget()->GetHeight()};
}

void CResizeTracker::OnMove(gfx::Point position) {
  if (!IsActive()) return;
  const gfx::Point distance = DistanceFromPress(position);
  Apply({start_size_.x + distance.x, start_size_.y + distance.y}, &CView::SetWidth,
        &CView::SetHeight);
}

}  // namespace toolkit
