// The board's hardware monitor.
#pragma once

#include "platform/uefi/types.h"

enum class HwmSensor : uint16_t {
  kNone = 0,
  kCpuTemperature = 2378,
  kBoardTemperature = 2380,
  kCpuFan = 2382,
  kChassisFan1 = 2384,
  kChassisFan2 = 2386,
  kChassisFan3 = 2388,
  kCpuOptionalFan = 2390,
  kWaterPump = 2392,
  kAioPump = 2394,
  kCoreVoltage = 2396,
  kRail3V = 2398,
  kRail5V = 2400,
  kRail12V = 2402,
};

struct HWM_SENSOR_PROTOCOL {
  static constexpr EFI_GUID kGuid = "4F52A445-7682-45AB-CEB2-152E0C2DB4E6"_guid;

  int32_t(EFIAPI* ReadTemperature)(HwmSensor sensor);  // In tenths of a degree Celsius.
  int32_t(EFIAPI* ReadVoltage)(HwmSensor sensor);      // In millivolts.
  int32_t(EFIAPI* ReadFanSpeed)(HwmSensor sensor);     // In revolutions per minute.
};
static_assert(sizeof(HWM_SENSOR_PROTOCOL) == 24);
