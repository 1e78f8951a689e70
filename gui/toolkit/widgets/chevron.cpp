#include "gui/toolkit/widgets/chevron.h"

#include "gui/toolkit/runtime/layout_scale.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

// In design units.
constexpr float kHalfWidth = 4.5F;
constexpr float kStrokeWidth = 1.75F;

}  // namespace

CChevron::CChevron(CView& parent, Direction direction)
    : CViewHandler{parent}, direction_{direction} {
  GetView().SetDirty(true);
}

void CChevron::SetDirection(Direction direction) {
  if (direction_ == direction) return;
  direction_ = direction;
  GetView().RequestUpdate();
}

void CChevron::Draw(gfx::Canvas& canvas) {
  const CView& view = GetView();
  if (view.GetHasImage()) return;
  const gfx::PointF center = gfx::ToPointF(view.GetWidth() / 2, view.GetHeight() / 2);
  const float reach = kHalfWidth * LayoutScaleY();
  const float tip = reach / 2 * static_cast<float>(direction_);
  const gfx::PointF points[] = {{center.x - reach, center.y - tip},
                                {center.x, center.y + tip},
                                {center.x + reach, center.y - tip}};
  canvas.DrawPolyline(
      points, {.color = view.GetForeColor(), .stroke_width = kStrokeWidth * LayoutScaleY()});
}

}  // namespace toolkit
