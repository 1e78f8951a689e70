// The board's live readings.
#pragma once

#include <cstdint>

#include "platform/base/guid.h"

namespace setup {

enum class Sensor : int32_t {
  kCpuClock = 0,        // MHz
  kBaseClock = 1,       // 10 Hz
  kCpuRatio = 2,        // Thousandths
  kCoreVoltage = 3,     // mV
  kCpuTemperature = 4,  // Degrees Celsius
  kBoardTemperature = 5,
  kMemoryClock = 7,       // MHz
  kMemoryVoltage = 8,     // mV
  kInstalledMemory = 10,  // MB
  kRail12V = 11,          // mV
  kRail5V = 12,
  kRail3V = 13,
  kCpuFan = 14,  // RPM
  kChassisFan1 = 15,
  kChassisFan2 = 16,
  kChassisFan3 = 17,
  kUnfittedFan = 18,
  kCpuOptionalFan = 19,
  kWaterPump = 20,
  kAioPump = 21,
};

// 0 when the platform cannot tell.
int64_t GetSensorValue(Sensor sensor);

// In millivolts; 0 when the platform has no such rail.
uint64_t ReadRailVoltage(const EFI_GUID& rail);

}  // namespace setup
