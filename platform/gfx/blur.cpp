#include "platform/gfx/blur.h"

#include <algorithm>
#include <vector>

namespace gfx {
namespace {

constexpr int kBoxReach = 10;
constexpr int kBoxSize = 2 * kBoxReach + 1;
constexpr int kMaxMaskReach = 64;

// Red, green and blue side by side in one number, each with room for the sum of a whole box.
using ChannelSums = uint64_t;
constexpr int kSumBits = 16;

ChannelSums Spread(Pixel pixel) {
  return uint64_t{RedOf(pixel)} << 2 * kSumBits | uint64_t{GreenOf(pixel)} << kSumBits |
         BlueOf(pixel);
}

Pixel Average(ChannelSums sums) {
  const auto channel = [sums](int index) {
    return uint32_t{static_cast<uint16_t>(sums >> index * kSumBits)} / kBoxSize;
  };
  return Rgb(channel(2), channel(1), channel(0));
}

void BlurRow(const Pixel* source, Pixel* destination, int width) {
  const auto at = [&](int x) { return Spread(source[std::clamp(x, 0, width - 1)]); };
  ChannelSums sums = 0;
  for (int x = -kBoxReach; x <= kBoxReach; ++x) sums += at(x);
  for (int x = 0; x < width; ++x) {
    destination[x] = Average(sums);
    sums += at(x + kBoxReach + 1) - at(x - kBoxReach);
  }
}

// Slides the windows of all columns down together, which walks memory in order.
void BlurColumns(const Bitmap& source, Bitmap& destination) {
  const auto row = [&](int y) { return source.Row(std::clamp(y, 0, source.Height() - 1)); };
  std::vector<ChannelSums> sums(static_cast<size_t>(source.Width()));
  for (int y = -kBoxReach; y <= kBoxReach; ++y) {
    const Pixel* entering = row(y);
    for (ChannelSums& sum : sums) sum += Spread(*entering++);
  }
  for (int y = 0; y < source.Height(); ++y) {
    const Pixel* entering = row(y + kBoxReach + 1);
    const Pixel* leaving = row(y - kBoxReach);
    Pixel* out = destination.Row(y);
    for (ChannelSums& sum : sums) {
      *out++ = Average(sum);
      sum += Spread(*entering++) - Spread(*leaving++);
    }
  }
}

// Averages each row over `reach` pixels to either side. The result has rows and columns swapped,
// so that a second call does the other direction.
Mask AverageRowsAndTranspose(const Mask& mask, int reach) {
  const Rect& from = mask.Bounds();
  Mask result{{from.top, from.left - reach, from.bottom, from.right + reach}};
  const int size = 2 * reach + 1;
  for (int y = from.top; y < from.bottom; ++y) {
    int sum = 0;
    for (int x = from.left - reach; x < from.right + reach; ++x) {
      sum += mask.At(x + reach, y) - mask.At(x - reach - 1, y);
      result.Row(x)[y - from.top] = static_cast<uint8_t>((sum + reach) / size);
    }
  }
  return result;
}

Mask AverageBox(const Mask& mask, int reach) {
  return AverageRowsAndTranspose(AverageRowsAndTranspose(mask, reach), reach);
}

int ApplyStyle(BlurStyle style, int sharp, int soft) {
  const int inside = soft * sharp / kOpaque;
  switch (style) {
    case BlurStyle::kSolid: return sharp + soft - inside;
    case BlurStyle::kOuter: return soft - inside;
    case BlurStyle::kInner: return inside;
    default: return soft;
  }
}

}  // namespace

void BoxBlur(Bitmap& bitmap) {
  auto rows = Bitmap::Create(bitmap.Width(), bitmap.Height());
  if (!rows) return;
  for (int y = 0; y < bitmap.Height(); ++y) BlurRow(bitmap.Row(y), rows->Row(y), bitmap.Width());
  BlurColumns(*rows, bitmap);
}

int BlurReach(const Blur& blur) { return std::clamp(blur.radius, 0, kMaxMaskReach); }

Mask BlurMask(const Mask& shape, const Blur& blur) {
  const int reach = BlurReach(blur);
  if (reach == 0) return shape;
  // Two boxes in a row weigh the neighbours like a tent, which is close enough to a bell.
  Mask soft = AverageBox(AverageBox(shape, reach / 2), reach - reach / 2);
  const Rect& bounds = soft.Bounds();
  for (int y = bounds.top; y < bounds.bottom; ++y) {
    uint8_t* coverage = soft.Row(y);
    for (int x = bounds.left; x < bounds.right; ++x, ++coverage) {
      *coverage = static_cast<uint8_t>(ApplyStyle(blur.style, shape.At(x, y), *coverage));
    }
  }
  return soft;
}

}  // namespace gfx
