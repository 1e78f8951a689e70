// Affine transforms of the plane: moving, scaling and turning.

#pragma once

#include <optional>

#include "platform/gfx/geometry.h"

namespace gfx {

// Maps (x, y) to (xx * x + xy * y + dx, yx * x + yy * y + dy).
struct Transform {
  float xx = 1;
  float xy = 0;
  float dx = 0;
  float yx = 0;
  float yy = 1;
  float dy = 0;

  static constexpr Transform Translation(float x, float y) { return {.dx = x, .dy = y}; }
  static constexpr Transform Scaling(float x, float y) { return {.xx = x, .yy = y}; }
  // Clockwise on the screen. Multiples of 90 degrees are exact.
  static Transform Rotation(float degrees, PointF pivot = {});
  // Stretches `from`, which is not empty, onto `to`.
  static Transform Between(const Rect& from, const Rect& to);

  // The transform that applies `first`, then this one.
  Transform operator*(const Transform& first) const;
  // Nothing when the transform flattens the plane.
  std::optional<Transform> Inverse() const;

  PointF Map(PointF point) const;
  // The bounding box of the mapped corners.
  RectF Map(const RectF& rect) const;

  bool IsAxisAligned() const { return xy == 0 && yx == 0; }
  bool IsTranslation() const { return IsAxisAligned() && xx == 1 && yy == 1; }
};

}  // namespace gfx
