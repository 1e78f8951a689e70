#include "platform/gfx/raster/shape_painter.h"

#include "platform/gfx/raster/blend.h"

namespace gfx {

ShapePainter::ShapePainter(const Surface& surface, const Paint& paint)
    : surface_{surface}, color_{Premultiply(paint.color)} {
  if (paint.gradient && paint.gradient->radius > 0) gradient_.emplace(*paint.gradient);
}

void ShapePainter::FillRect(const Rect& rect, uint8_t coverage) {
  if (coverage == 0 || (color_ == 0 && !gradient_)) return;
  const Rect area = surface_.Claim(rect);
  const Pixel source = ScalePixel(color_, coverage);
  for (int y = area.top; y < area.bottom; ++y) {
    Pixel* row = surface_.bitmap.Row(y);
    if (IsPlain()) {
      BlendSolidRow(row + area.left, area.Width(), source);
      continue;
    }
    for (int x = area.left; x < area.right; ++x) {
      row[x] = Over(ScalePixel(SourceAt(x, y), coverage), row[x]);
    }
  }
}

void ShapePainter::FillMask(const Mask& mask, Point offset) {
  const Rect area = surface_.Claim(mask.Bounds().Offset(offset.x, offset.y));
  for (int y = area.top; y < area.bottom; ++y) {
    PaintRow(y, area.left, area.right, mask.From(area.left - offset.x, y - offset.y));
  }
}

void ShapePainter::FillRow(int y, int left, int right, const uint8_t* coverage) {
  const Rect area = surface_.Claim({left, y, right, y + 1});
  if (!area.IsEmpty()) PaintRow(y, area.left, area.right, coverage + (area.left - left));
}

void ShapePainter::PaintRow(int y, int left, int right, const uint8_t* coverage) {
  Pixel* row = surface_.bitmap.Row(y);
  if (IsPlain()) return BlendCoverageRow(row + left, right - left, color_, coverage);
  for (int x = left; x < right; ++x) {
    row[x] = Over(ScalePixel(SourceAt(x, y), coverage[x - left]), row[x]);
  }
}

Pixel ShapePainter::SourceAt(int x, int y) {
  const Pixel source = gradient_ ? gradient_->At(x, y) : color_;
  return surface_.clip.mask ? ScalePixel(source, *surface_.clip.mask->From(x, y)) : source;
}

}  // namespace gfx
