#include "gui/toolkit/runtime/clock.h"

#include <algorithm>
#include <bit>

#include "platform/base/instance.h"
#include "platform/hardware/hardware.h"
#include "platform/uefi/tables.h"

namespace toolkit {
namespace {

constexpr uint64_t kMsPerSecond = 1000;
constexpr size_t kMicrosecondsPerMs = 1000;
constexpr int kCalibrationRounds = 3;
// A remainder of up to this many bits is multiplied as it is.
constexpr int kRemainderBits = 34;

uint64_t MeasureTicksPerMs() {
  // An interrupt can only lengthen a stall, so the shortest of a few is the truest.
  uint64_t shortest = UINT64_MAX;
  for (int round = 0; round < kCalibrationRounds; ++round) {
    const uint64_t before = hardware::ReadTimeStamp();
    BootServices().Stall(kMicrosecondsPerMs);
    shortest = std::min(shortest, hardware::ReadTimeStamp() - before);
  }
  return shortest;
}

struct CounterRate {
  // Never zero, as it is a divisor.
  uint64_t ticks_per_second = std::max<uint64_t>(MeasureTicksPerMs(), 1) * kMsPerSecond;
};

}  // namespace

uint64_t CalibrateTsc() { return Instance<CounterRate>().ticks_per_second; }

uint64_t GetTickMs(uint64_t counter, uint64_t ticks_per_second) {
  // Whole seconds are split off so that no product leaves 64 bits.
  const uint64_t remainder = counter % ticks_per_second;
  const int shift = std::max(0, static_cast<int>(std::bit_width(remainder)) - kRemainderBits);
  return counter / ticks_per_second * kMsPerSecond +
         (remainder >> shift) * kMsPerSecond / (ticks_per_second >> shift);
}

uint64_t GetTickMs() {
  const uint64_t ticks_per_second = CalibrateTsc();
  return GetTickMs(hardware::ReadTimeStamp(), ticks_per_second);
}

}  // namespace toolkit
