/*
 * Writes readings from the machine's protocols into strings of the setup forms. A table ties each
 * monitor question to its string, its sensor and the function that reads and formats it. When a
 * protocol is not found, the string keeps the text it had. The forms must be registered first,
 * since the strings are set through their handle.
 */
#include "board/forms/live_texts.h"

#include <cstdlib>
#include <string>

#include "board/forms/formset.h"
#include "board/forms/setup_forms.h"
#include "platform/base/format.h"
#include "platform/protocols/clock_info.h"
#include "platform/protocols/cpu_name.h"
#include "platform/protocols/hwm_sensor.h"
#include "platform/uefi/protocol.h"

namespace board {
namespace {

using namespace formset;

// The sensor reports tenths of a degree and the fraction is dropped: 425 becomes 42°C.
std::u16string Temperature(const HWM_SENSOR_PROTOCOL& monitor, HwmSensor sensor) {
  return FormatString(u"%d°C", monitor.ReadTemperature(sensor) / 10);
}

// The fraction is padded to three digits, so 5040 millivolts read "5.040 V" and not "5.40 V".
std::u16string Voltage(const HWM_SENSOR_PROTOCOL& monitor, HwmSensor sensor) {
  const int32_t millivolts = monitor.ReadVoltage(sensor);
  return FormatString(u"%d.%03d V", millivolts / 1000, std::abs(millivolts % 1000));
}

// A reading of 0 shows as "N/A", whether the fan stands still or none is connected.
std::u16string FanSpeed(const HWM_SENSOR_PROTOCOL& monitor, HwmSensor sensor) {
  const int32_t speed = monitor.ReadFanSpeed(sensor);
  return speed == 0 ? u"N/A" : FormatString(u"%d RPM", speed);
}

struct Reading {
  uint16_t question;
  EFI_STRING_ID text;
  std::u16string (*read)(const HWM_SENSOR_PROTOCOL& monitor, HwmSensor sensor);
  HwmSensor sensor;
};

// All three formatters have the same signature, so the compiler does not notice a voltage sensor
// paired with the fan function. Check the pairing by hand when adding a row.
constexpr Reading kReadings[] = {
    {kCpuTemperatureQuestion, kCpuTemperatureString, Temperature, HwmSensor::kCpuTemperature},
    {kBoardTemperatureQuestion, kBoardTemperatureString, Temperature, HwmSensor::kBoardTemperature},
    {kCpuFanQuestion, kCpuFanString, FanSpeed, HwmSensor::kCpuFan},
    {kCpuOptionalFanQuestion, kCpuOptionalFanString, FanSpeed, HwmSensor::kCpuOptionalFan},
    {kChassisFan1Question, kChassisFan1String, FanSpeed, HwmSensor::kChassisFan1},
    {kChassisFan2Question, kChassisFan2String, FanSpeed, HwmSensor::kChassisFan2},
    {kChassisFan3Question, kChassisFan3String, FanSpeed, HwmSensor::kChassisFan3},
    {kWaterPumpQuestion, kWaterPumpString, FanSpeed, HwmSensor::kWaterPump},
    {kAioPumpQuestion, kAioPumpString, FanSpeed, HwmSensor::kAioPump},
    {kCoreVoltageQuestion, kCoreVoltageString, Voltage, HwmSensor::kCoreVoltage},
    {kRail3VQuestion, kRail3VString, Voltage, HwmSensor::kRail3V},
    {kRail5VQuestion, kRail5VString, Voltage, HwmSensor::kRail5V},
    {kRail12VQuestion, kRail12VString, Voltage, HwmSensor::kRail12V},
};

}  // namespace

void ShowSystemInformation() {
  auto* cpu = LocateProtocol<CPU_NAME_PROTOCOL>();
  // Asks for processor 0 only. The pointer is filled in by the call, so it is used only after
  // success.
  if (const CPU_INFO* info = nullptr; cpu && Succeeded(cpu->GetCpuInfo(cpu, 0, &info))) {
    SetFormText(kProcessorString, ToUcs2(info->Name));
  }
  if (const auto* clocks = LocateProtocol<CLOCK_INFO_PROTOCOL>()) {
    SetFormText(kTotalMemoryString, FormatString(u"%d MB", clocks->MemoryMb));
  }
}

void ShowReading(uint16_t question) {
  const auto* monitor = LocateProtocol<HWM_SENSOR_PROTOCOL>();
  for (const Reading& reading : kReadings) {
    if (monitor && reading.question == question) {
      SetFormText(reading.text, reading.read(*monitor, reading.sensor));
    }
  }
}

}  // namespace board
