#include <cstring>

#include "platform/gfx/raster/blend_kernels.h"

namespace gfx {
namespace {

// Two pixels, the left one in the low half.
using Pair = uint64_t;
constexpr Pair kAlphas = 0xff000000ff000000;

Pair Load(const Pixel* pixels) {
  Pair pair = 0;
  std::memcpy(&pair, pixels, sizeof(pair));
  return pair;
}

void Store(Pixel* pixels, Pair pair) { std::memcpy(pixels, &pair, sizeof(pair)); }

Pixel Left(Pair pair) { return static_cast<Pixel>(pair); }
Pixel Right(Pair pair) { return static_cast<Pixel>(pair >> 32); }
Pair Join(Pixel left, Pixel right) { return Pair{right} << 32 | left; }

// ScalePixel for a pair.
Pair Scale(Pair pair, uint32_t factor) {
  const uint64_t low = (pair & kLaneMask) * factor + kLaneHalves;
  const uint64_t high = (pair >> 8 & kLaneMask) * factor + kLaneHalves;
  return ((low + (low >> 8 & kLaneMask)) >> 8 & kLaneMask) |
         ((high + (high >> 8 & kLaneMask)) & ~kLaneMask);
}

inline Pair PairOver(Pair source, Pair backdrop) {
  const uint8_t alpha = AlphaOf(Left(source));
  if (alpha == AlphaOf(Right(source))) return source + Scale(backdrop, kOpaque - alpha);
  return Join(Over(Left(source), Left(backdrop)), Over(Right(source), Right(backdrop)));
}

void BlendSolid(Pixel* destination, int count, Pixel source) {
  const Pair pair = Join(source, source);
#pragma GCC unroll 4
  for (int i = 0; i < count; i += 2) {
    Store(destination + i, pair + Scale(Load(destination + i), kOpaque - AlphaOf(source)));
  }
}

void Blend(Pixel* destination, int count, const Pixel* source) {
  for (int i = 0; i < count; i += 2) {
    const Pair pair = Load(source + i);
    if (pair == 0) continue;
    Store(destination + i,
          (pair & kAlphas) == kAlphas ? pair : PairOver(pair, Load(destination + i)));
  }
}

void BlendFaded(Pixel* destination, int count, const Pixel* source, uint8_t alpha) {
  for (int i = 0; i < count; i += 2) {
    const Pair pair = Load(source + i);
    if (pair != 0) Store(destination + i, PairOver(Scale(pair, alpha), Load(destination + i)));
  }
}

}  // namespace

constinit const BlendKernels kScalarKernels = {BlendSolid, Blend, BlendFaded};

}  // namespace gfx
