// The pixels of a radial gradient, without floating point or square roots per pixel.

#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx/paint.h"

namespace gfx {

class GradientShader {
 public:
  explicit GradientShader(const RadialGradient& gradient);

  // Fastest when asked for neighbouring pixels in turn.
  Pixel At(int x, int y);

 private:
  std::vector<Pixel> ramp_;       // From the centre to the radius.
  Point center_;                  // In half pixels.
  int64_t steps_per_half_pixel_;  // Of the ramp, in 16.16 fixed point.
  int64_t last_step_ = 0;
};

}  // namespace gfx
