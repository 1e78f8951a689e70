// Colours as people write them, and pixels as bitmaps hold them.

#pragma once

#include <array>
#include <cstdint>

namespace gfx {

// 0xAARRGGBB; the channels are independent of the alpha.
using Color = uint32_t;

// 0xAARRGGBB with the channels already multiplied by the alpha. An opaque pixel
// equals its colour and has the byte order of a graphics-output pixel.
using Pixel = uint32_t;

inline constexpr uint8_t kOpaque = 255;

inline constexpr Color kTransparent = 0x00000000;
inline constexpr Color kBlack = 0xff000000;
inline constexpr Color kWhite = 0xffffffff;

constexpr Color Argb(uint32_t alpha, uint32_t red, uint32_t green,
                     uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr Color Rgb(uint32_t red, uint32_t green, uint32_t blue) {
  return Argb(kOpaque, red, green, blue);
}

constexpr uint8_t AlphaOf(Color color) {
  return static_cast<uint8_t>(color >> 24);
}
constexpr uint8_t RedOf(Color color) {
  return static_cast<uint8_t>(color >> 16);
}
constexpr uint8_t GreenOf(Color color) {
  return static_cast<uint8_t>(color >> 8);
}
constexpr uint8_t BlueOf(Color color) { return static_cast<uint8_t>(color); }

constexpr Color WithAlpha(Color color, uint8_t alpha) {
  return (color & 0x00ffffff) | uint32_t{alpha} << 24;
}

// All four channels times factor / 255, rounded, in one multiplication.
constexpr Pixel ScalePixel(Pixel pixel, uint32_t factor) {
  constexpr uint64_t kLanes = 0x00ff00ff00ff00ff;
  constexpr uint64_t kHalves = 0x0080008000800080;
  uint64_t lanes =
      ((uint64_t{pixel} << 24 | (pixel & 0x00ff00ff)) & kLanes) * factor +
      kHalves;
  lanes = (lanes + (lanes >> 8 & kLanes)) >> 8 & kLanes;
  return static_cast<Pixel>(lanes >> 24 | lanes);
}

// `source` laid over `backdrop`.
constexpr Pixel Over(Pixel source, Pixel backdrop) {
  return source + ScalePixel(backdrop, kOpaque - AlphaOf(source));
}

constexpr Pixel Premultiply(Color color) {
  return ScalePixel(color | kBlack, AlphaOf(color));
}

constexpr Color Unpremultiply(Pixel pixel) {
  const uint32_t alpha = AlphaOf(pixel);
  if (alpha == 0 || alpha == kOpaque)
    return pixel;
  const auto restore = [alpha](uint32_t channel) {
    return channel >= alpha ? 255 : (channel * 255 + alpha / 2) / alpha;
  };
  return Argb(alpha, restore(RedOf(pixel)), restore(GreenOf(pixel)),
              restore(BlueOf(pixel)));
}

// Four rows (new red, green, blue, alpha) of five numbers: the weights of the
// old red, green, blue and alpha, and an offset on the scale of 0 to 255.
using ColorMatrix = std::array<float, 20>;

} // namespace gfx
