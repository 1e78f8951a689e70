// How much of each pixel a shape covers: what the rasteriser makes and a canvas
// colours in.

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/geometry.h"

namespace gfx {

class Mask {
 public:
  Mask() = default;
  // Covers nothing at first.
  explicit Mask(const Rect& bounds)
      : bounds_{bounds.IsEmpty() ? Rect{} : bounds}, coverage_(Index(0, bounds_.bottom)) {}

  const Rect& Bounds() const { return bounds_; }

  // The coverage, 0 to 255, from the left edge on; `y` lies within the bounds.
  uint8_t* Row(int y) { return coverage_.data() + Index(0, y); }
  const uint8_t* Row(int y) const { return coverage_.data() + Index(0, y); }

  // The coverage from column `x` on; the point lies within the bounds.
  const uint8_t* From(int x, int y) const { return Row(y) + (x - bounds_.left); }

  // 0 outside the bounds.
  uint8_t At(int x, int y) const {
    return bounds_.Contains(Point{x, y}) ? coverage_[Index(x - bounds_.left, y)] : 0;
  }

 private:
  size_t Index(int column, int y) const {
    return static_cast<size_t>(y - bounds_.top) * static_cast<size_t>(bounds_.Width()) +
           static_cast<size_t>(column);
  }

  Rect bounds_;
  std::vector<uint8_t> coverage_;
};

}  // namespace gfx
