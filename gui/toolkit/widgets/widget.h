// A handler with a frame (shadow, border, background), a content view for its parts, and a choice
// of what a press on it does.

#pragma once

#include <cstdint>

#include "gui/toolkit/animation/drag_tracker.h"
#include "gui/toolkit/animation/fling_scroller.h"
#include "gui/toolkit/theme.h"
#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

// The view's three draw flags choose the parts that are drawn.
struct FrameStyle {
  int padding_x = 30;  // From the view's edge to the content view.
  int padding_y = 30;
  int inset = 10;  // From the view's edge to the frame.
  int corner_radius = 5;
  gfx::Color background_color = theme::kWidgetFill;
  gfx::Color border_color = theme::kWidgetBorder;
  gfx::Color shadow_color = theme::kShadow;
};

enum class PressBehavior : uint8_t {
  kPassOn,  // The parent gets the press.
  kDrag,    // The widget comes to the front and follows the pointer; the parent gets the release.
  kResize,
  kFling,
};

class CWidget : public CViewHandler {
 public:
  using Base = CViewHandler;

  explicit CWidget(CView& parent, const FrameStyle& frame = {});

  // Clips the parts that subclasses put into it.
  CView& GetContentView() const { return content_view_; }
  // Request an update of the view after changing it.
  FrameStyle& Frame() { return frame_; }
  const FrameStyle& Frame() const { return frame_; }

  PressBehavior GetPressBehavior() const { return press_behavior_; }
  void SetPressBehavior(PressBehavior behavior) { press_behavior_ = behavior; }
  CDragTracker& GetDragTracker() { return drag_tracker_; }
  CResizeTracker& GetResizeTracker() { return resize_tracker_; }
  CFlingScroller& GetFlingScroller() { return fling_scroller_; }

  void Draw(gfx::Canvas& canvas) override;
  void OnLeftDown(const PointerEvent& event) override;
  void OnLeftUp(const PointerEvent& event) override;
  // These size the content view.
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  FrameStyle frame_;
  CView& content_view_;
  PressBehavior press_behavior_ = PressBehavior::kPassOn;
  CDragTracker drag_tracker_;
  CResizeTracker resize_tracker_;
  CFlingScroller fling_scroller_{DragAxes::kBoth};
};

}  // namespace toolkit
