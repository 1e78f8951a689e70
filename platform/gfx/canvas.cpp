#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gfx/blur.h"
#include "platform/gfx/raster/bitmap_painter.h"
#include "platform/gfx/raster/blend.h"
#include "platform/gfx/raster/rasterizer.h"
#include "platform/gfx/raster/round_rect.h"
#include "platform/gfx/raster/shape_painter.h"

namespace gfx {

Canvas::Canvas(Bitmap& target) : target_{&target} { state_.clip.bounds = target.Bounds(); }

void Canvas::Save() { saved_.push_back(state_); }

void Canvas::Restore() {
  if (saved_.empty()) return;
  state_ = std::move(saved_.back());
  saved_.pop_back();
}

void Canvas::Translate(float dx, float dy) { Concatenate(Transform::Translation(dx, dy)); }

void Canvas::Scale(float x_factor, float y_factor) {
  Concatenate(Transform::Scaling(x_factor, y_factor));
}

void Canvas::Rotate(float degrees, PointF pivot) {
  Concatenate(Transform::Rotation(degrees, pivot));
}

void Canvas::ClipRect(const Rect& rect) {
  if (const auto& offset = state_.offset) return ClipDeviceRect(rect.Offset(offset->x, offset->y));
  ClipPath(Path::RoundRect(ToRectF(rect), 0));
}

void Canvas::ClipDeviceRect(const Rect& rect) {
  state_.clip.bounds = state_.clip.bounds.Intersection(rect);
}

void Canvas::ClipPath(const Path& path) {
  Mask mask = Rasterize(path.Transformed(state_.transform), state_.clip.bounds);
  const Rect bounds = mask.Bounds();
  if (const auto& earlier = state_.clip.mask) {
    for (int y = bounds.top; y < bounds.bottom; ++y) {
      std::transform(mask.Row(y), mask.Row(y) + bounds.Width(), earlier->From(bounds.left, y),
                     mask.Row(y),
                     [](int a, int b) { return static_cast<uint8_t>(a * b / kOpaque); });
    }
  }
  state_.clip = {bounds, std::make_shared<const Mask>(std::move(mask))};
}

void Canvas::Clear(Color color) {
  const Pixel pixel = Premultiply(color);
  const Rect area = pixel == 0 ? state_.clip.bounds : ClippedSurface().Claim(state_.clip.bounds);
  for (int y = area.top; y < area.bottom; ++y) {
    FillRow(target_->Row(y) + area.left, area.Width(), pixel);
  }
}

void Canvas::FillRect(const Rect& rect, const Paint& paint) {
  const auto& offset = state_.offset;
  if (!offset || BlurReach(paint.blur) > 0) return FillRoundRect(ToRectF(rect), 0, paint);
  ShapePainter{ClippedSurface(), DevicePaint(paint)}.FillRect(rect.Offset(offset->x, offset->y));
}

void Canvas::FillRoundRect(const RectF& rect, float radius, const Paint& paint) {
  DrawRoundRect(rect, radius, 0, paint);
}

void Canvas::StrokeRoundRect(const RectF& rect, float radius, const Paint& paint) {
  DrawRoundRect(rect, radius, StrokeWidth(paint), paint);
}

void Canvas::FillPath(const Path& path, const Paint& paint) {
  // A blur carries coverage in from outside the clip.
  const int reach = BlurReach(paint.blur);
  Mask mask = Rasterize(path.Transformed(state_.transform), state_.clip.bounds.Outset(reach));
  if (reach > 0) mask = BlurMask(mask, paint.blur);
  ShapePainter{ClippedSurface(), DevicePaint(paint)}.FillMask(mask);
}

void Canvas::DrawLine(PointF from, PointF to, const Paint& paint) {
  const float width = StrokeWidth(paint);
  const float before = paint.stroke_width > 0 ? width / 2 : 0;
  const auto [left, right] = std::minmax(from.x, to.x);
  const auto [top, bottom] = std::minmax(from.y, to.y);
  if (top == bottom) {
    FillRoundRect({left, top - before, right, top - before + width}, 0, paint);
  } else if (left == right) {
    FillRoundRect({left - before, top, left - before + width, bottom}, 0, paint);
  } else {
    const PointF ends[] = {from, to};
    DrawPolyline(ends, paint);
  }
}

void Canvas::DrawPolyline(std::span<const PointF> points, const Paint& paint) {
  const float width = StrokeWidth(paint);
  // A hairline runs through the centres of pixels, where it is sharp.
  const float shift = paint.stroke_width > 0 ? 0 : width / 2;
  FillPath(Path::Stroke(points, width).Transformed(Transform::Translation(shift, shift)), paint);
}

void Canvas::DrawBitmap(const Bitmap& bitmap, Point top_left, const BitmapPaint& paint) {
  DrawBitmapRect(bitmap, bitmap.Bounds(), bitmap.Bounds().Offset(top_left.x, top_left.y), paint);
}

void Canvas::DrawBitmapRect(const Bitmap& bitmap, const Rect& source, const Rect& destination,
                            const BitmapPaint& paint) {
  const Rect part = source.Intersection(bitmap.Bounds());
  if (part.IsEmpty() || destination.IsEmpty() || paint.alpha == 0) return;
  BitmapPainter painter{ClippedSurface(), paint};
  const auto& offset = state_.offset;
  if (offset && source.Width() == destination.Width() && source.Height() == destination.Height()) {
    painter.DrawMoved(
        bitmap, part,
        {offset->x + destination.left - source.left, offset->y + destination.top - source.top});
  } else {
    painter.DrawTransformed(bitmap, part,
                            state_.transform * Transform::Between(source, destination));
  }
}

void Canvas::DrawGlyph(char32_t code_point, PointF origin, const Font& font, const Paint& paint) {
  const auto& offset = state_.offset;
  if (!offset) {
    const Transform to_origin = Transform::Translation(origin.x, origin.y);
    return FillPath(font.OutlineOf(code_point).Transformed(to_origin), paint);
  }
  const Point pen{offset->x + Round(origin.x), offset->y + Round(origin.y)};
  const Mask& mask = font.GlyphOf(code_point).mask;
  ShapePainter painter{ClippedSurface(), DevicePaint(paint)};
  if (BlurReach(paint.blur) > 0) {
    painter.FillMask(BlurMask(mask, paint.blur), pen);
  } else {
    painter.FillMask(mask, pen);
  }
}

void Canvas::DrawText(std::u16string_view text, PointF origin, const Font& font,
                      const Paint& paint) {
  Pen pen;
  while (!text.empty()) {
    const char32_t code_point = TakeCodePoint(text);
    const auto x = static_cast<float>(pen.Advance(font.GlyphOf(code_point)));
    DrawGlyph(code_point, {origin.x + x, origin.y}, font, paint);
  }
}

Surface Canvas::ClippedSurface() { return {*target_, state_.clip, drawn_}; }

void Canvas::Concatenate(const Transform& transform) {
  state_.transform = state_.transform * transform;
  const PointF shift{state_.transform.dx, state_.transform.dy};
  const Point whole{Round(shift.x), Round(shift.y)};
  const bool only_moves = state_.transform.IsTranslation() && ToPointF(whole.x, whole.y) == shift;
  state_.offset = only_moves ? std::optional{whole} : std::nullopt;
}

float Canvas::ScaleFactor() const {
  const Transform& transform = state_.transform;
  if (state_.offset) return 1;
  return std::sqrt(std::fabs(transform.xx * transform.yy - transform.xy * transform.yx));
}

float Canvas::StrokeWidth(const Paint& paint) const {
  if (paint.stroke_width > 0) return paint.stroke_width;
  const float scale = ScaleFactor();
  return scale > 0 ? 1 / scale : 1;
}

Paint Canvas::DevicePaint(const Paint& paint) const {
  Paint device = paint;
  if (auto& gradient = device.gradient) {
    gradient->center = state_.transform.Map(gradient->center);
    gradient->radius *= ScaleFactor();
  }
  return device;
}

void Canvas::DrawRoundRect(const RectF& rect, float radius, float outline_width,
                           const Paint& paint) {
  if (rect.IsEmpty()) return;
  const RoundRectShape shape{rect, radius, outline_width, paint.blur};
  if (state_.transform.IsTranslation()) {
    RoundRectShape moved = shape;
    moved.rect = rect.Offset(state_.transform.dx, state_.transform.dy);
    ShapePainter painter{ClippedSurface(), DevicePaint(paint)};
    if (PaintFromMiniature(painter, moved)) return;
  }
  FillPath(shape.ToPath(), paint);
}

}  // namespace gfx
