#include "platform/gfx/raster/gradient_shader.h"

#include <algorithm>

namespace gfx {
namespace {

constexpr int kLastStep = 255;
constexpr int kFractionBits = 16;

}  // namespace

GradientShader::GradientShader(const RadialGradient& gradient)
    : center_{Round(gradient.center.x * 2), Round(gradient.center.y * 2)},
      steps_per_half_pixel_{(kLastStep << kFractionBits) /
                            std::max(1, Round(gradient.radius * 2))} {
  ramp_.reserve(kLastStep + 1);
  for (uint32_t step = 0; step <= kLastStep; ++step) {
    const Color inner = ScalePixel(gradient.inner, kLastStep - step);
    ramp_.push_back(Premultiply(inner + ScalePixel(gradient.outer, step)));
  }
}

Pixel GradientShader::At(int x, int y) {
  const auto steps_from = [this](int pixel, int center) {
    constexpr int64_t kFar = int64_t{kLastStep} << kFractionBits;
    return std::clamp((2 * pixel + 1 - center) * steps_per_half_pixel_, -kFar, kFar);
  };
  const int64_t across = steps_from(x, center_.x);
  const int64_t down = steps_from(y, center_.y);
  const int64_t square = (across * across + down * down) >> 2 * kFractionBits;

  // The root is close to that of the previous pixel.
  while (last_step_ * last_step_ > square) --last_step_;
  while (last_step_ < kLastStep && (last_step_ + 1) * (last_step_ + 1) <= square) ++last_step_;
  return ramp_[static_cast<size_t>(last_step_)];
}

}  // namespace gfx
