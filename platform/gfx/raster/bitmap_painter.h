// Lays part of one bitmap over another, moved, stretched or turned, within a clip.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/paint.h"
#include "platform/gfx/raster/surface.h"
#include "platform/gfx/transform.h"

namespace gfx {

// In both calls `part` lies within `bitmap`.
class BitmapPainter {
 public:
  BitmapPainter(const Surface& surface, const BitmapPaint& paint);

  void DrawMoved(const Bitmap& bitmap, const Rect& part, Point offset);
  // `transform` maps the bitmap's pixels to the target's.
  void DrawTransformed(const Bitmap& bitmap, const Rect& part, const Transform& transform);

 private:
  using FixedMatrix = std::array<int32_t, std::tuple_size_v<ColorMatrix>>;

  void DrawRow(int x, int y, int count, const Pixel* source, bool opaque);
  Pixel Filter(Pixel pixel) const;

  Surface surface_;
  uint8_t alpha_;
  std::optional<FixedMatrix> matrix_;
  std::vector<Pixel> filtered_;
};

}  // namespace gfx
