// Reads a bitmap between its pixels, for stretching and turning it.

#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/transform.h"

namespace gfx {

// What lies beyond the sampled part.
enum class Edges { kRepeated, kTransparent };

// Interpolates bilinearly in fixed point, so a pixel does not depend on where its row begins.
class Sampler {
 public:
  // `to_bitmap` maps the target's pixels to the bitmap's.
  Sampler(const Bitmap& bitmap, const Rect& part, const Transform& to_bitmap, Edges edges);

  // Fills `row` with the target's pixels from `start` to the right.
  void SampleRow(Point start, std::span<Pixel> row) const;

 private:
  struct FixedPoint {
    int64_t x;
    int64_t y;
  };

  static FixedPoint ToFixed(PointF point);
  Pixel At(int64_t x, int64_t y) const;

  const Bitmap& bitmap_;
  Rect part_;
  Edges edges_;
  FixedPoint origin_;
  FixedPoint step_right_;
  FixedPoint step_down_;
};

// Averages `part` down to half its size, rounded up. Nothing when memory is short.
std::optional<Bitmap> HalveBitmap(const Bitmap& bitmap, const Rect& part);

}  // namespace gfx
