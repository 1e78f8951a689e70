// Behaviours that follow the pointer from a press to its release: one moves a view, one resizes it.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/input/pointer_listener.h"
#include "gui/toolkit/views/view.h"
#include "platform/gfx/geometry.h"

namespace toolkit {

enum class DragAxes : uint8_t { kX = 0, kY = 1, kBoth = 2 };

// Each end may be open.
struct Limits {
  std::optional<int> min = {};
  std::optional<int> max = {};

  // The maximum wins when the two cross, which keeps short content at the start of its viewport.
  constexpr int Clamp(int value) const {
    if (min && value < *min) value = *min;
    if (max && value > *max) value = *max;
    return value;
  }
};

// In pixels per second.
struct Velocity {
  double x = 0;
  double y = 0;
};

// What the two trackers share.
class PointerTracker : public PointerListener {
 public:
  PointerTracker() = default;
  PointerTracker(const PointerTracker&) = delete;
  PointerTracker& operator=(const PointerTracker&) = delete;

  CView* GetTarget() const { return target_; }
  void SetTarget(CView* target) { target_ = target; }
  DragAxes GetAxes() const { return axes_; }
  void SetAxes(DragAxes axes) { axes_ = axes; }
  void SetLimits(const Limits& x, const Limits& y);

  // Between the press and the release.
  bool IsActive() const { return active_; }

 protected:
  ~PointerTracker() = default;

  // False without a target.
  bool BeginTracking();
  void EndTracking();
  // How far `position` is from the press.
  gfx::Point DistanceFromPress(gfx::Point position) const;
  // Hands the parts of `value` that the axes allow, within the limits, to two setters of the
  // target.
  void Apply(gfx::Point value, void (CView::*set_x)(int), void (CView::*set_y)(int));

 private:
  void OnCaptureCancelled() override { active_ = false; }

  Weak<CView> target_;
  DragAxes axes_ = DragAxes::kBoth;
  Limits x_limits_;
  Limits y_limits_;
  gfx::Point press_;
  bool active_ = false;
};

// Moves the target with the pointer. The limits bound its position in its parent.
class CDragTracker final : public PointerTracker {
 public:
  void BeginDrag();
  // The speed at the release; zero after a short or slight drag.
  Velocity EndDrag();

  // Places the target as a drag would: along the axes and within the limits.
  void MoveTarget(gfx::Point position);

 private:
  static constexpr size_t kSampleCount = 5;

  void OnMove(gfx::Point position) override;
  void RecordSample(gfx::Point position);

  gfx::Point start_;  // Of the target, on the screen.
  gfx::Point last_position_;
  uint64_t last_move_ms_ = 0;
  std::array<Velocity, kSampleCount> samples_;
  size_t moves_ = 0;
};

// Resizes the target with the pointer. The limits bound its size.
class CResizeTracker final : public PointerTracker {
 public:
  void BeginDrag();
  void EndDrag() { EndTracking(); }

 private:
  void OnMove(gfx::Point position) override;

  gfx::Point start_size_;
};

}  // namespace toolkit
