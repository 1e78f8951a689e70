// Measures B, the unit of the speed figures: one plain scalar source-over blend of a whole screen.

#include <algorithm>
#include <vector>

#include "benchmarks/guest_report.h"
#include "platform/runtime/image_main.h"

namespace {

constexpr size_t kPixels = 1024 * 768;
constexpr int kRuns = 40;

// Premultiplied ARGB, channel by channel.
[[gnu::noinline, gnu::optimize("no-tree-vectorize")]] void Blend(const uint32_t* source,
                                                                 uint32_t* target) {
  for (size_t i = 0; i < kPixels; ++i) {
    const uint32_t remainder = 255 - (source[i] >> 24);
    const auto faded = [&](int shift) {
      return (target[i] >> shift & 0xff) * remainder / 255 << shift;
    };
    target[i] = source[i] + (faded(24) | faded(16) | faded(8) | faded(0));
  }
}

}  // namespace

EFI_STATUS ImageMain(EFI_HANDLE) {
  const std::vector<uint32_t> source(kPixels, 0x80402010);
  std::vector<uint32_t> target(kPixels, 0xff102030);
  // The fastest run is the one that the host disturbed least.
  uint64_t fastest = UINT64_MAX;
  for (int run = 0; run < kRuns; ++run) {
    const uint64_t start = hardware::ReadTimeStamp();
    Blend(source.data(), target.data());
    fastest = std::min(fastest, hardware::ReadTimeStamp() - start);
  }
  ReportMeasurement("blend", fastest);
  FinishMeasurements();
}
