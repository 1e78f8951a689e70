#include <cstring>

#include "platform/gfx/raster/blend_kernels.h"

namespace gfx {
namespace {

constexpr int kGroupSize = 4;
using Group = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using Pairs = uint64_t __attribute__((vector_size(16)));

Group Load(const Pixel* pixels) {
  Group group;
  std::memcpy(&group, pixels, sizeof(group));
  return group;
}

void Store(Pixel* pixels, Group group) { std::memcpy(pixels, &group, sizeof(group)); }

Group Repeat(Pixel pixel) { return Group{pixel, pixel, pixel, pixel}; }

// ScalePixel for a group; each pixel has its own factor.
Group Scale(Group pixels, Group factors) {
  const auto both = reinterpret_cast<Lanes>(factors | factors << 16);
  const auto lanes = reinterpret_cast<Lanes>(pixels);
  const Lanes low = (lanes & 0xff) * both + 0x80;
  const Lanes high = (lanes >> 8) * both + 0x80;
  return reinterpret_cast<Group>((low + (low >> 8)) >> 8 | ((high + (high >> 8)) & 0xff00));
}

Group Over(Group source, Group backdrop) { return source + Scale(backdrop, ~source >> 24); }

bool IsTransparent(Group group) {
  const auto pairs = reinterpret_cast<Pairs>(group);
  return (pairs[0] | pairs[1]) == 0;
}

bool IsOpaque(Group group) {
  constexpr uint64_t kAlphas = 0xff000000ff000000;
  const auto pairs = reinterpret_cast<Pairs>(group);
  return (pairs[0] & pairs[1] & kAlphas) == kAlphas;
}

void BlendSolid(Pixel* destination, int count, Pixel source) {
  const Group group = Repeat(source);
  for (int i = 0; i < count; i += kGroupSize) {
    Store(destination + i, Over(group, Load(destination + i)));
  }
}

// Looks for short cuts two groups at a time, which halves what the looking costs.
void Blend(Pixel* destination, int count, const Pixel* source) {
  for (int i = 0; i < count; i += 2 * kGroupSize) {
    const int j = i + kGroupSize;
    const Group first = Load(source + i);
    const Group second = Load(source + j);
    if (IsOpaque(first & second)) {
      Store(destination + i, first);
      Store(destination + j, second);
    } else if (!IsTransparent(first | second)) {
      Store(destination + i, Over(first, Load(destination + i)));
      Store(destination + j, Over(second, Load(destination + j)));
    }
  }
}

void BlendFaded(Pixel* destination, int count, const Pixel* source, uint8_t alpha) {
  const Group factors = Repeat(alpha);
  for (int i = 0; i < count; i += kGroupSize) {
    const Group group = Load(source + i);
    if (IsTransparent(group)) continue;
    Store(destination + i, Over(Scale(group, factors), Load(destination + i)));
  }
}

}  // namespace

constinit const BlendKernels kVectorKernels = {BlendSolid, Blend, BlendFaded};

}  // namespace gfx
