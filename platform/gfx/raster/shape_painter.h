// Colours in the pixels that a shape covers, with a plain colour or a gradient, within a clip.

#pragma once

#include <cstdint>
#include <optional>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/mask.h"
#include "platform/gfx/paint.h"
#include "platform/gfx/raster/gradient_shader.h"
#include "platform/gfx/raster/surface.h"

namespace gfx {

// All coordinates, those of the gradient too, are the target's pixels.
class ShapePainter {
 public:
  ShapePainter(const Surface& surface, const Paint& paint);

  const Rect& ClipBounds() const { return surface_.clip.bounds; }

  void FillRect(const Rect& rect, uint8_t coverage = kOpaque);
  void FillMask(const Mask& mask, Point offset = {});
  // `coverage` has one value for each column from `left` to `right`.
  void FillRow(int y, int left, int right, const uint8_t* coverage);

 private:
  bool IsPlain() const { return !gradient_ && !surface_.clip.mask; }
  void PaintRow(int y, int left, int right, const uint8_t* coverage);
  Pixel SourceAt(int x, int y);

  Surface surface_;
  Pixel color_;
  std::optional<GradientShader> gradient_;
};

}  // namespace gfx
