// B, the unit of the speed figures: one plain scalar source-over blend of a whole 1024 x 768
// screen, measured in the guest that it serves as the unit for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/hardware/hardware.h"

namespace benchmark {

inline constexpr size_t kBlendPixels = 1024 * 768;

// Premultiplied ARGB, channel by channel.
[[gnu::noinline, gnu::optimize("no-tree-vectorize")]] inline void BlendScreen(
    const uint32_t* source, uint32_t* target) {
  for (size_t i = 0; i < kBlendPixels; ++i) {
    const uint32_t remainder = 255 - (source[i] >> 24);
    const auto faded = [&](int shift) {
      return (target[i] >> shift & 0xff) * remainder / 255 << shift;
    };
    target[i] = source[i] + (faded(24) | faded(16) | faded(8) | faded(0));
  }
}

struct BlendTimes {
  uint64_t fastest;  // The run that the host disturbed least.
  uint64_t mean;     // Disturbed as much as anything else that ran for as long.
};

// In ticks of hardware::ReadTimeStamp().
inline BlendTimes MeasureBlends(int runs = 40) {
  const std::vector<uint32_t> source(kBlendPixels, 0x80402010);
  std::vector<uint32_t> target(kBlendPixels, 0xff102030);
  uint64_t fastest = UINT64_MAX;
  const uint64_t first = hardware::ReadTimeStamp();
  for (int run = 0; run < runs; ++run) {
    const uint64_t start = hardware::ReadTimeStamp();
    BlendScreen(source.data(), target.data());
    fastest = std::min(fastest, hardware::ReadTimeStamp() - start);
  }
  return {fastest, (hardware::ReadTimeStamp() - first) / runs};
}

}  // namespace benchmark
