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
// A remainder of up to this many bits is multiplied as it is.
constexpr int kRemainderBits = 34;

uint64_t MeasureTicksPerMs() {
  const uint64_t before = hardware::ReadTimeStamp();
  BootServices().Stall(kMicrosecondsPerMs);
  return hardware::ReadTimeStamp() - before;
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
