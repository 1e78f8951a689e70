// Turns the coefficients of one 8 x 8 block into samples, and samples into pixels.

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/gfx/color.h"
#include "platform/image/jpeg/entropy.h"
#include "platform/image/jpeg/markers.h"

namespace jpeg {

// Row by row, centred on 0.
using Block = std::array<int32_t, kBlockSize>;

// `predictor` is the component's previous DC coefficient.
void DecodeBlock(EntropyReader& in, const ComponentTables& tables, int16_t& predictor,
                 Block& block);

// The factors here and in the inverse DCT are in 14-bit fixed point.
inline constexpr int kFractionBits = 14;

constexpr gfx::Pixel JpegYCbCrToRgb(int64_t y, int64_t cb, int64_t cr) {
  constexpr int kMidGray = 128;
  const auto channel = [y](int64_t chroma) {
    return static_cast<uint32_t>(
        std::clamp<int64_t>(y + kMidGray + (chroma >> kFractionBits), 0, 255));
  };
  return gfx::Rgb(channel(23400 * cr), channel(-5638 * cb - 11700 * cr),
                  channel(28190 * cb + (5638 * cb >> 3)));
}

}  // namespace jpeg
