// Turns pointer events into calls on views: hit testing, capture, hover and clicks.

#pragma once

#include <optional>

#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/views/view.h"
#include "platform/gfx/geometry.h"

namespace toolkit {

// Points are in screen coordinates. Without a root view every event is dropped.
class CPointerDispatcher {
 public:
  // How far from the press, along each axis, a release is still a click.
  static constexpr int kClickDistance = 20;

  static CPointerDispatcher& GetInstance();

  // Where hit tests start.
  void SetRootView(CView* root) { root_view_ = root; }
  CView* GetRootView() const { return root_view_; }
  CView* GetCapturedView() const { return captured_view_; }
  CView* GetHoverView() const { return hover_view_; }

  void OnMove(gfx::Point point);
  void OnLeftDown(gfx::Point point);
  void OnLeftUp(gfx::Point point);
  // Views do not hear of the right button, but moves are drags while it is held.
  void OnRightDown(gfx::Point point);
  void OnRightUp();
  void OnThirdButton(gfx::Point point);

  // Releases the captured view without a click.
  void CancelCapture();
  // The hovered view gets no leave event.
  void ForgetHover() { hover_view_ = nullptr; }

 private:
  CView* HitTest(gfx::Point point) const;

  Weak<CView> root_view_;
  Weak<CView> captured_view_;
  Weak<CView> hover_view_;
  bool captured_by_right_button_ = false;
  // Of the last left press, until the pointer moves.
  std::optional<gfx::Point> press_point_;
};

}  // namespace toolkit
