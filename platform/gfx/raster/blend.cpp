/*
 * Fills and blends rows of premultiplied pixels. The blending of whole runs goes to whichever set
 * of kernels wins a timed race, and plain loops finish the pixels left over. Coverage rows are
 * blended pixel by pixel without the kernels.
 */
#include "platform/gfx/raster/blend.h"

#include <algorithm>
#include <array>

#include "platform/base/instance.h"
#include "platform/gfx/raster/blend_kernels.h"

namespace gfx {
namespace {

uint64_t TicksForARow(const BlendKernels& kernels) {
  constexpr int kLength = 512;
  constexpr int kTries = 8;
  std::array<Pixel, kLength> source;
  std::array<Pixel, kLength> destination{};
  // Half transparent, so that the race measures real blending and not a case where the source is
  // clear or opaque.
  source.fill(Premultiply(WithAlpha(kWhite, kOpaque / 2)));
  uint64_t fewest = UINT64_MAX;
  for (int i = 0; i < kTries; ++i) {
    const uint64_t start = __builtin_ia32_rdtsc();
    kernels.blend(destination.data(), kLength, source.data());
    // Interruptions can only add ticks, so the lowest of the tries is the nearest to the true
    // cost.
    fewest = std::min<uint64_t>(fewest, __builtin_ia32_rdtsc() - start);
  }
  return fewest;
}

// Vectors win clearly on a processor and lose as clearly in an emulator, so the two run a race.
struct FasterKernels : BlendKernels {
  // A tie goes to the scalar kernels.
  FasterKernels()
      : BlendKernels{TicksForARow(kVectorKernels) < TicksForARow(kScalarKernels) ? kVectorKernels
                                                                                 : kScalarKernels} {
  }
};

// With a run of 8, a count of 19 gives 16 and leaves 3 for the caller's loop.
int InWholeRuns(int count) { return count - count % BlendKernels::kRun; }

}  // namespace

void FillRow(Pixel* destination, int count, Pixel pixel) {
  const int in_runs = InWholeRuns(count);
  // A fixed length lets the compiler use its widest stores.
  for (int i = 0; i < in_runs; i += BlendKernels::kRun) {
    std::fill_n(destination + i, BlendKernels::kRun, pixel);
  }
  std::fill(destination + in_runs, destination + count, pixel);
}

void BlendSolidRow(Pixel* destination, int count, Pixel source) {
  if (source == 0) return;
  // An opaque source hides what lies below, so nothing needs to be read or blended.
  if (AlphaOf(source) == kOpaque) return FillRow(destination, count, source);
  const int in_runs = InWholeRuns(count);
  Instance<FasterKernels>().blend_solid(destination, in_runs, source);
  for (int i = in_runs; i < count; ++i) destination[i] = Over(source, destination[i]);
}

void BlendCoverageRow(Pixel* destination, int count, Pixel source, const uint8_t* coverage) {
  for (int i = 0; i < count; ++i) {
    // Where coverage is 0 the destination is not even written.
    if (coverage[i] != 0) destination[i] = Over(ScalePixel(source, coverage[i]), destination[i]);
  }
}

void BlendRow(Pixel* destination, int count, const Pixel* source, uint8_t alpha) {
  const BlendKernels& kernels = Instance<FasterKernels>();
  const int in_runs = InWholeRuns(count);
  if (alpha == kOpaque) {
    kernels.blend(destination, in_runs, source);
  } else {
    kernels.blend_faded(destination, in_runs, source, alpha);
  }
  // Finishes the tail that is too short for a run; a zero source pixel would change nothing.
  for (int i = in_runs; i < count; ++i) {
    if (source[i] != 0) destination[i] = Over(ScalePixel(source[i], alpha), destination[i]);
  }
}

}  // namespace gfx
