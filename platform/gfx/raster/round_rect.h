// Draws upright rounded rectangles quickly. Their sides are the same all along, so only a miniature
// with the corners is rasterised, and cached, and its middle row and column are repeated.

#pragma once

#include "platform/gfx/geometry.h"
#include "platform/gfx/paint.h"
#include "platform/gfx/path.h"
#include "platform/gfx/raster/shape_painter.h"

namespace gfx {

struct RoundRectShape {
  RectF rect;
  float radius = 0;
  float outline_width = 0;  // 0 fills the rectangle.
  Blur blur;

  Path ToPath() const;
  bool operator==(const RoundRectShape&) const = default;
};

// False, and nothing drawn, when the corners are too large to be worth keeping.
bool PaintFromMiniature(ShapePainter& painter, RoundRectShape shape);

}  // namespace gfx
