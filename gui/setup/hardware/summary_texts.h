// The board's readings as finished texts. A value beyond its limit starts with the warning colour.
#pragma once

#include <optional>
#include <string>

namespace setup {

enum class Summary {
  kBoardAndVersion = 0,
  kCpuName = 1,
  kCpuClock = 2,
  kBaseClock = 3,
  kCpuRatio = 4,
  kCoreVoltage = 5,
  kCpuTemperature = 6,
  kBoardTemperature = 7,
  kMemorySizeAndClock = 8,
  kMemoryClock = 9,
  kMemoryVoltage = 10,
  kUnusedVoltage = 11,
  kMemorySize = 12,
  kRail3V = 13,
  kRail5V = 14,
  kRail12V = 15,
  kCpuFan = 16,
  kChassisFan1 = 17,
  kChassisFan2 = 18,
  kChassisFan3 = 19,
  kCpuOptionalFan = 21,
  kWaterPump = 22,
  kAioPump = 23,
};

// Nothing unless `Setup` and `Vanta` are in the value cache. For a fan, `rpm` receives its speed.
std::optional<std::u16string> GetSummaryText(Summary summary, int64_t* rpm = nullptr);

inline constexpr size_t kMemorySlotCount = 4;

// The slot's name and what is in it.
std::u16string GetDimmText(size_t slot);

}  // namespace setup
