// The two implementations behind blend.h. They give the same pixels.

#pragma once

#include <cstdint>

#include "platform/gfx/color.h"

namespace gfx {

struct BlendKernels {
  // Every `count` is a multiple of this.
  static constexpr int kRun = 8;

  void (*blend_solid)(Pixel* destination, int count, Pixel source);
  void (*blend)(Pixel* destination, int count, const Pixel* source);
  void (*blend_faded)(Pixel* destination, int count, const Pixel* source, uint8_t alpha);
};

// Four pixels at a time in vector registers, and two at a time in ordinary ones.
extern const BlendKernels kVectorKernels;
extern const BlendKernels kScalarKernels;

}  // namespace gfx
