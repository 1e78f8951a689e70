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

constexpr Color Argb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
  return alpha << 24 | red << 16 | green << 8 | blue;
}
constexpr Color Rgb(uint32_t red, uint32_t green, uint32_t blue) {
  return Argb(kOpaque, red, green, blue);
}

constexpr uint8_t AlphaOf(Color color) { return static_cast<uint8_t>(color >> 24); }
constexpr uint8_t RedOf(Color color) { return static_cast<uint8_t>(color >> 16); }
constexpr uint8_t GreenOf(Color color) { return static_cast<uint8_t>(color >> 8); }
constexpr uint8_t BlueOf(Color color) { return static_cast<uint8_t>(color); }

constexpr Color WithAlpha(Color color, uint8_t alpha) {
  return (color & 0x00ffffff) | uint32_t{alpha} << 24;
}

// A pixel's channels in four 16-bit lanes, so that one multiplication scales them all.
inline constexpr uint64_t kLaneMask = 0x00ff00ff00ff00ff;
inline constexpr uint64_t kLaneHalves = 0x0080008000800080;

constexpr uint64_t ToLanes(Pixel pixel) { return (uint64_t{pixel} << 24 | pixel) & kLaneMask; }

constexpr Pixel FromHighBytes(uint64_t lanes) {
  const uint64_t channels = lanes >> 8 & kLaneMask;
  return static_cast<Pixel>(channels >> 24 | channels);
}

// All four channels times factor / 255, rounded.
constexpr Pixel ScalePixel(Pixel pixel, uint32_t factor) {
  const uint64_t lanes = ToLanes(pixel) * factor + kLaneHalves;
  return FromHighBytes(lanes + (lanes >> 8 & kLaneMask));
}

// `source` laid over `backdrop`.
constexpr Pixel Over(Pixel source, Pixel backdrop) {
  return source + ScalePixel(backdrop, kOpaque - AlphaOf(source));
}

constexpr Pixel Premultiply(Color color) { return ScalePixel(color | kBlack, AlphaOf(color)); }

constexpr Color Unpremultiply(Pixel pixel) {
  const uint32_t alpha = AlphaOf(pixel);
  if (alpha == 0 || alpha == kOpaque) return pixel;
  const auto restore = [alpha](uint32_t channel) {
    return channel >= alpha ? 255 : (channel * 255 + alpha / 2) / alpha;
  };
  return Argb(alpha, restore(RedOf(pixel)), restore(GreenOf(pixel)), restore(BlueOf(pixel)));
}

// Four rows (new red, green, blue, alpha) of five numbers: the weights of the
// old red, green, blue and alpha, and an offset on the scale of 0 to 255.
using ColorMatrix = std::array<float, 20>;

}  // namespace gfx
