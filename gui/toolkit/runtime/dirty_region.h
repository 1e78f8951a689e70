// The parts of the screen that must be painted again, as a short list of disjoint rectangles.

#pragma once

#include <cstddef>
#include <vector>

#include "platform/gfx/geometry.h"

namespace toolkit {

class DirtyRegion {
 public:
  // More separate areas than this become the whole screen.
  static constexpr size_t kMaxRects = 40;

  DirtyRegion() = default;
  explicit DirtyRegion(const gfx::Rect& screen) : screen_{screen} {}

  // Rectangles that overlap are replaced by the one around them.
  void Add(const gfx::Rect& rect);
  bool IsEmpty() const { return rects_.empty(); }
  // Hands the rectangles over and leaves the region empty.
  std::vector<gfx::Rect> Take();

 private:
  gfx::Rect screen_;
  std::vector<gfx::Rect> rects_;
};

}  // namespace toolkit
