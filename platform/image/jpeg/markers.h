// Walks the segments of a baseline JPEG file up to its scan.

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/base/bytes.h"
#include "platform/image/jpeg/entropy.h"

namespace jpeg {

inline constexpr uint8_t kMarkerPrefix = 0xff;
inline constexpr uint8_t kStartOfImage = 0xd8;
inline constexpr uint8_t kEndOfImage = 0xd9;

constexpr bool IsRestartMarker(uint8_t marker) { return marker >= 0xd0 && marker <= 0xd7; }

inline constexpr int kBlockSide = 8;
inline constexpr size_t kBlockSize = kBlockSide * kBlockSide;

struct ComponentTables {
  ByteSpan quantization;  // In zig-zag order.
  HuffmanTable dc;
  HuffmanTable ac;
};

// The spans point into the file.
struct Frame {
  int width = 0;
  int height = 0;
  int luma_blocks_per_side = 0;               // Of a coding unit: 1 for 4:4:4, 2 for 4:2:0.
  std::array<ComponentTables, 2> tables;      // Of the luminance, and of both chrominances.
  std::array<uint8_t, 3> component_ids = {};  // Luminance, blue and red, as the scan names them.
  std::optional<uint16_t> restart_interval;
  bool is_jfif = false;
  ByteSpan scan;  // To the end of the file.
};

// Nothing unless the file is of a kind that can be decoded and has all its tables. The luminance
// takes tables 0 and the chrominances tables 1, so a frame or scan that names others is refused
// rather than drawn with the wrong ones; so is a first scan that does not hold all three
// components.
std::optional<Frame> ParseJpegMarkers(ByteSpan file);

}  // namespace jpeg
