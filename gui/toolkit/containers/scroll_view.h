// A viewport: clips one content view and lets the user drag and fling it.

#pragma once

#include <cstdint>
#include <optional>

#include "gui/toolkit/animation/fling_scroller.h"
#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

enum class ScrollMode : uint8_t {
  kVertical,  // With a scroll bar at the right edge, beneath the content.
  kFree,      // Along whichever axis the content does not fit.
};

class CScrollView : public CViewHandler {
 public:
  using Base = CViewHandler;

  CScrollView(CView& parent, ScrollMode mode);

  // `content` is a child of this view.
  void SetContent(CView& content);
  // Halts a glide, for owners that are about to place the content themselves.
  void StopGliding() { scroller_.Stop(); }
  // Nothing while there is no scroll bar.
  std::optional<gfx::Rect> GetThumb() const;

  void Draw(gfx::Canvas& canvas) override;
  void OnLeftDown(const PointerEvent& event) override;
  void OnLeftUp(const PointerEvent& event) override;
  void OnWidthChanged() override { UpdateLimits(); }
  void OnHeightChanged() override { UpdateLimits(); }
  // Passes on navigation and news of the focus and the layout.
  void OnNotify(NotifyCode code) override;

 private:
  Limits LimitsX() const;
  Limits LimitsY() const;
  void UpdateLimits();
  void OnContentResized();

  ScrollMode mode_;
  CFlingScroller scroller_;
  Weak<CView> content_;
  int content_height_ = 0;  // At the last resize.
};

}  // namespace toolkit
