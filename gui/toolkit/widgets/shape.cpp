#include "gui/toolkit/widgets/shape.h"

#include <optional>

#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

std::optional<gfx::RadialGradient> GlowFor(ShapeStyle style, int width, int height,
                                           gfx::Color color) {
  const auto glow = [&](int center_x, int radius, gfx::Color outer) {
    return gfx::RadialGradient{gfx::ToPointF(center_x, height / 2), static_cast<float>(radius),
                               color, outer};
  };
  switch (style) {
    case ShapeStyle::kGlowFromRight: return glow(width, width, gfx::kTransparent);
    case ShapeStyle::kGlowFromLeft: return glow(0, width, gfx::WithAlpha(color, 0));
    case ShapeStyle::kGlowFromCenter: return glow(width / 2, width / 2, gfx::kTransparent);
    default: return std::nullopt;
  }
}

}  // namespace

CShape::CShape(CView& parent, ShapeStyle style, bool vertical)
    : CViewHandler{parent}, style_{style}, vertical_{vertical} {
  GetView().SetDirty(true);
}

void CShape::SetVertical(bool vertical) {
  if (vertical_ == vertical) return;
  vertical_ = vertical;
  GetView().RequestUpdate();
}

void CShape::Draw(gfx::Canvas& canvas) {
  const CView& view = GetView();
  gfx::Rect area{0, 0, view.GetWidth(), view.GetHeight()};
  if (style_ == ShapeStyle::kLine) {
    if (vertical_) {
      area.left = area.right - 1;
    } else {
      area.top = area.bottom - 1;
    }
  }
  const gfx::Color color = view.GetForeColor();
  canvas.FillRect(area, {.color = color,
                         .gradient = GlowFor(style_, view.GetWidth(), view.GetHeight(), color)});
}

}  // namespace toolkit
