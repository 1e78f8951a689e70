#include "platform/gfx/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfx {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Removes the rounding error that would make a quarter turn blur a picture.
float SnapToWhole(float value) {
  constexpr float kTolerance = 1e-5F;
  const auto whole = static_cast<float>(Round(value));
  return std::fabs(value - whole) < kTolerance ? whole : value;
}

}  // namespace

Transform Transform::Rotation(float degrees, PointF pivot) {
  const float sine = SnapToWhole(std::sin(degrees * kRadiansPerDegree));
  const float cosine = SnapToWhole(std::cos(degrees * kRadiansPerDegree));
  const Transform turn{.xx = cosine, .xy = -sine, .yx = sine, .yy = cosine};
  return Translation(pivot.x, pivot.y) * turn * Translation(-pivot.x, -pivot.y);
}

Transform Transform::Between(const Rect& from, const Rect& to) {
  const RectF source = ToRectF(from);
  const RectF destination = ToRectF(to);
  return Translation(destination.left, destination.top) *
         Scaling(destination.Width() / source.Width(), destination.Height() / source.Height()) *
         Translation(-source.left, -source.top);
}

Transform Transform::operator*(const Transform& first) const {
  const PointF origin = Map(PointF{first.dx, first.dy});
  return {.xx = xx * first.xx + xy * first.yx,
          .xy = xx * first.xy + xy * first.yy,
          .dx = origin.x,
          .yx = yx * first.xx + yy * first.yx,
          .yy = yx * first.xy + yy * first.yy,
          .dy = origin.y};
}

std::optional<Transform> Transform::Inverse() const {
  constexpr float kFlat = 1e-9F;
  const float determinant = xx * yy - xy * yx;
  if (!(std::fabs(determinant) > kFlat)) return std::nullopt;
  const Transform linear{.xx = yy / determinant,
                         .xy = -xy / determinant,
                         .yx = -yx / determinant,
                         .yy = xx / determinant};
  return linear * Translation(-dx, -dy);
}

PointF Transform::Map(PointF point) const {
  return {xx * point.x + xy * point.y + dx, yx * point.x + yy * point.y + dy};
}

RectF Transform::Map(const RectF& rect) const {
  const PointF a = Map(PointF{rect.left, rect.top});
  const PointF b = Map(PointF{rect.right, rect.top});
  const PointF c = Map(PointF{rect.right, rect.bottom});
  const PointF d = Map(PointF{rect.left, rect.bottom});
  return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}),
          std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})};
}

}  // namespace gfx
