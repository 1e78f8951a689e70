// The innermost loops: filling and blending runs of pixels.

#pragma once

#include <cstdint>

#include "platform/gfx/color.h"

namespace gfx {

void FillRow(Pixel* destination, int count, Pixel pixel);

// Each lays its source over `destination`.
void BlendSolidRow(Pixel* destination, int count, Pixel source);
void BlendCoverageRow(Pixel* destination, int count, Pixel source, const uint8_t* coverage);
void BlendRow(Pixel* destination, int count, const Pixel* source, uint8_t alpha);

}  // namespace gfx
