#include "gui/toolkit/widgets/widget.h"

#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

// The shadow fades out this far before the view's edge.
constexpr int kShadowMargin = 2;

}  // namespace

CWidget::CWidget(CView& parent, const FrameStyle& frame)
    : CViewHandler{parent}, frame_{frame}, content_view_{GetView().AddView()} {
  content_view_.SetPosition(frame_.padding_x, frame_.padding_y);
  content_view_.SetClipChildren(true);

  CView& view = GetView();
  view.SetDirty(true);
  drag_tracker_.SetTarget(&view);
  resize_tracker_.SetTarget(&view);
  fling_scroller_.SetTarget(&view);
}

void CWidget::Draw(gfx::Canvas& canvas) {
  const CView& view = GetView();
  const gfx::RectF shape =
      gfx::ToRectF(gfx::Rect{0, 0, view.GetWidth(), view.GetHeight()}.Outset(-frame_.inset));
  const auto radius = static_cast<float>(frame_.corner_radius);

  if (view.GetDrawShadow()) {
    canvas.FillRoundRect(shape, radius,
                         {.color = frame_.shadow_color,
                          .blur = {frame_.inset - kShadowMargin, gfx::BlurStyle::kOuter}});
  }
  if (view.GetDrawBorder()) {
    canvas.StrokeRoundRect(shape, radius, {.color = frame_.border_color, .stroke_width = 1});
  }
  if (view.GetDrawBackground()) {
    canvas.FillRoundRect(shape, radius, {.color = frame_.background_color});
  }
}

void CWidget::OnLeftDown(const PointerEvent& event) {
  switch (press_behavior_) {
    case PressBehavior::kPassOn: Base::OnLeftDown(event); break;
    case PressBehavior::kDrag:
      GetView().BringToFront();
      drag_tracker_.BeginDrag();
      break;
    case PressBehavior::kResize: resize_tracker_.BeginDrag(); break;
    case PressBehavior::kFling: fling_scroller_.Begin(); break;
  }
}

void CWidget::OnLeftUp(const PointerEvent& event) {
  switch (press_behavior_) {
    case PressBehavior::kPassOn: Base::OnLeftUp(event); break;
    case PressBehavior::kDrag:
      drag_tracker_.EndDrag();
      // The container puts the widget into its new place.
      Base::OnLeftUp(event);
      break;
    case PressBehavior::kResize: resize_tracker_.EndDrag(); break;
    case PressBehavior::kFling: fling_scroller_.End(); break;
  }
}

void CWidget::OnWidthChanged() {
  content_view_.SetWidth(GetView().GetWidth() - 2 * frame_.padding_x);
}

void CWidget::OnHeightChanged() {
  content_view_.SetHeight(GetView().GetHeight() - 2 * frame_.padding_y);
}

}  // namespace toolkit
