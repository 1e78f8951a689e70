// Drags a view and lets it glide on after the release, slowing down evenly.

#pragma once

#include "gui/toolkit/animation/animation.h"
#include "gui/toolkit/animation/drag_tracker.h"

namespace toolkit {

class CFlingScroller {
 public:
  explicit CFlingScroller(DragAxes axes);

  void SetTarget(CView* target) { tracker_.SetTarget(target); }
  // Of the target's position, while dragged and while gliding.
  void SetLimits(const Limits& x, const Limits& y) { tracker_.SetLimits(x, y); }
  // A glide ends on a multiple of the step; 0 lets it end anywhere.
  void SetSnapStep(gfx::Point step) { snap_step_ = step; }

  // On the press; also catches a gliding target.
  void Begin();
  // On the release.
  void End();
  // Starts a glide as a release at `velocity` would.
  void Fling(Velocity velocity);
  // Halts a glide, for owners that are about to place the target themselves.
  void Stop() { glide_.Stop(); }

  bool IsDragging() const { return tracker_.IsActive(); }
  bool IsGliding() const { return glide_.IsRunning(); }

 private:
  void Step(double fraction);

  CDragTracker tracker_;
  CAnimation glide_;
  gfx::Point snap_step_;
  gfx::Point start_;
  gfx::Point stop_;
};

}  // namespace toolkit
