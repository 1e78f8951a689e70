#include "gui/setup/hardware/sensors.h"

#include "platform/protocols/board_information.h"
#include "platform/protocols/clock_info.h"
#include "platform/protocols/hwm_sensor.h"
#include "platform/uefi/protocol.h"

namespace setup {
namespace {

int64_t Clock(uint32_t CLOCK_INFO_PROTOCOL::* word) {
  const auto* clocks = LocateProtocol<CLOCK_INFO_PROTOCOL>();
  return clocks ? clocks->*word : 0;
}

template <auto kOperation>
int64_t Monitor(HwmSensor sensor) {
  const auto* monitor = LocateProtocol<HWM_SENSOR_PROTOCOL>();
  return monitor ? (monitor->*kOperation)(sensor) : 0;
}

constexpr auto Tenths = Monitor<&HWM_SENSOR_PROTOCOL::ReadTemperature>;
constexpr auto Voltage = Monitor<&HWM_SENSOR_PROTOCOL::ReadVoltage>;
constexpr auto Fan = Monitor<&HWM_SENSOR_PROTOCOL::ReadFanSpeed>;

}  // namespace

uint64_t ReadRailVoltage(const EFI_GUID& rail) {
  uint64_t millivolts = 0;
  if (const auto* reader = LocateProtocol<VOLTAGE_READ_PROTOCOL>(rail)) reader->Read(&millivolts);
  return millivolts;
}

int64_t GetSensorValue(Sensor sensor) {
  switch (sensor) {
    case Sensor::kCpuClock: return Clock(&CLOCK_INFO_PROTOCOL::ProcessorMhz);
    case Sensor::kBaseClock: return Clock(&CLOCK_INFO_PROTOCOL::BaseClock);
    case Sensor::kCpuRatio: return Clock(&CLOCK_INFO_PROTOCOL::Ratio);
    case Sensor::kMemoryClock: return Clock(&CLOCK_INFO_PROTOCOL::MemoryMhz);
    case Sensor::kInstalledMemory: return Clock(&CLOCK_INFO_PROTOCOL::MemoryMb);
    case Sensor::kCpuTemperature: return Tenths(HwmSensor::kCpuTemperature) / 10;
    case Sensor::kBoardTemperature: return Tenths(HwmSensor::kBoardTemperature) / 10;
    case Sensor::kCoreVoltage: return Voltage(HwmSensor::kCoreVoltage);
    case Sensor::kMemoryVoltage:
      return static_cast<int64_t>(ReadRailVoltage(kMemoryVoltageRailGuid));
    case Sensor::kRail12V: return Voltage(HwmSensor::kRail12V);
    case Sensor::kRail5V: return Voltage(HwmSensor::kRail5V);
    case Sensor::kRail3V: return Voltage(HwmSensor::kRail3V);
    case Sensor::kCpuFan: return Fan(HwmSensor::kCpuFan);
    case Sensor::kChassisFan1: return Fan(HwmSensor::kChassisFan1);
    case Sensor::kChassisFan2: return Fan(HwmSensor::kChassisFan2);
    case Sensor::kChassisFan3: return Fan(HwmSensor::kChassisFan3);
    case Sensor::kUnfittedFan: return Fan(HwmSensor::kNone);
    case Sensor::kCpuOptionalFan: return Fan(HwmSensor::kCpuOptionalFan);
    case Sensor::kWaterPump: return Fan(HwmSensor::kWaterPump);
    case Sensor::kAioPump: return Fan(HwmSensor::kAioPump);
  }
  return 0;
}

}  // namespace setup
