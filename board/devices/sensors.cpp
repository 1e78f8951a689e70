/*
 * Serves fixed and simulated hardware readings through a set of constant protocol objects, which
 * InstallSensors() publishes one after another. Voltages, clocks and the memory module are
 * constants, while the processor temperature is worked out at each read, from the time stamp
 * counter unless it is pinned. The controlled fan speeds derive from that temperature, so they
 * move with it.
 */
#include "board/devices/sensors.h"

#include <cstdlib>

#include "board/chips/fan_chip.h"
#include "board/image.h"
#include "board/variables.h"
#include "platform/hardware/pci_config.h"
#include "platform/protocols/board_information.h"
#include "platform/protocols/clock_info.h"
#include "platform/protocols/cpu_name.h"
#include "platform/protocols/hwm_sensor.h"

namespace board {
namespace {

constexpr CLOCK_INFO_PROTOCOL kClocks{.ProcessorMhz = 3625,
                                      .BaseClock = 10'000'000,
                                      .Ratio = 36'250,
                                      .MemoryMhz = 3200,
                                      .MemoryMb = 16'384};
constexpr CPU_INFO kCpu{.Name = "Virtual Eight-Core Processor"};
// Size and speed repeat MemoryMb and MemoryMhz in kClocks, so the two records have to change
// together.
constexpr DIMM_INFO kModule{u"TAVO", 16'384, 3200};
constexpr uint8_t kFittedSlot = 1;
constexpr CHIPSET_RECORD kChipset{
    .bridge_index = 7, .vendor_id = hardware::kAmdVendorId, .device_id = 0x43B0};
constexpr uint8_t kUnifiedMemoryLayout = 2;
constexpr int32_t kCoreMillivolts = 1232;

// In tenths of a degree. It drifts up and down over a minute or so, unless a variable pins it.
int32_t CpuTemperature() {
  // The variable holds whole degrees, so a stored 65 reads as 650.
  if (const auto pinned = ReadVariable<uint8_t>(kCpuTemperatureVariable)) return *pinned * 10;
  const auto step = static_cast<int32_t>(hardware::ReadTimeStamp() >> 31 & 63);
  // The middle term falls from 96 at step 0 to 0 at step 32 and climbs again; the last adds 0, 10
  // or 20 as jitter. Step 2 gives 380 + 90 + 20 = 490, the highest value, and step 33 gives 380 +
  // 3 + 0 = 383, the lowest.
  return 380 + 3 * std::abs(step - 32) + step * 7 % 3 * 10;
}

int32_t ControlledSpeed(int fan, int32_t top_speed) {
  // Multiplying first keeps the precision: a duty of 128 out of 255 turns 2400 into 1204.
  return top_speed * FanDuty(fan, CpuTemperature() / 10) / 255;
}

int32_t EFIAPI ReadTemperature(HwmSensor sensor) {
  return sensor == HwmSensor::kCpuTemperature ? CpuTemperature() : 310;
}

int32_t EFIAPI ReadVoltage(HwmSensor sensor) {
  switch (sensor) {
    case HwmSensor::kCoreVoltage: return kCoreMillivolts;
    case HwmSensor::kRail3V: return 3328;
    case HwmSensor::kRail5V: return 5040;
    case HwmSensor::kRail12V: return 12'096;
    default: return 0;
  }
}

int32_t EFIAPI ReadFanSpeed(HwmSensor sensor) {
  switch (sensor) {
    case HwmSensor::kCpuFan: return ControlledSpeed(1, 2400);
    case HwmSensor::kCpuOptionalFan: return 0;  // Nothing is plugged into this header.
    case HwmSensor::kAioPump: return ControlledSpeed(1, 4000);
    case HwmSensor::kChassisFan1: return ControlledSpeed(2, 1600);
    case HwmSensor::kChassisFan2: return ControlledSpeed(3, 1500);
    case HwmSensor::kChassisFan3: return ControlledSpeed(4, 1400);
    case HwmSensor::kWaterPump: return 2750;
    default: return 0;
  }
}

EFI_STATUS EFIAPI GetCpuInfo(CPU_NAME_PROTOCOL*, size_t, const CPU_INFO** info) {
  *info = &kCpu;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetDimmInfo(uint8_t slot, DIMM_INFO* info) {
  if (slot != kFittedSlot) return EFI_NOT_FOUND;
  *info = kModule;
  return EFI_SUCCESS;
}

EFI_STATUS EFIAPI GetToken(PLATFORM_TOKEN_PROTOCOL*, uint32_t token, uint64_t* value) {
  if (token != PLATFORM_TOKEN_PROTOCOL::kMemoryLayoutToken) return EFI_NOT_FOUND;
  *value = ReadVariable<uint8_t>(kMemoryLayoutVariable).ValueOr(kUnifiedMemoryLayout);
  return EFI_SUCCESS;
}

// The protocol function gets no object to read from, so each voltage needs its own instantiation
// with the number built in.
template <uint64_t kMillivolts>
EFI_STATUS EFIAPI ReadRail(uint64_t* millivolts) {
  *millivolts = kMillivolts;
  return EFI_SUCCESS;
}

template <uint64_t kMillivolts>
constexpr VOLTAGE_READ_PROTOCOL kRail{ReadRail<kMillivolts>};

constexpr HWM_SENSOR_PROTOCOL kMonitor{ReadTemperature, ReadVoltage, ReadFanSpeed};
constexpr CPU_NAME_PROTOCOL kCpuName{GetCpuInfo};
constexpr DIMM_INFO_PROTOCOL kDimms{GetDimmInfo};
constexpr CHIPSET_INFO_PROTOCOL kChipsetInfo{.chipset = &kChipset};
constexpr PLATFORM_TOKEN_PROTOCOL kTokens{.GetToken = GetToken};

}  // namespace

EFI_STATUS InstallSensors() {
  // A failure ends the sequence, and what was published before it stays.
  RETURN_IF_FAILED(Publish(kClocks));
  RETURN_IF_FAILED(Publish(kMonitor));
  RETURN_IF_FAILED(Publish(kCpuName));
  RETURN_IF_FAILED(Publish(kDimms));
  RETURN_IF_FAILED(Publish(kChipsetInfo));
  RETURN_IF_FAILED(Publish(kTokens));
  for (const EFI_GUID& rail : kAuxiliaryRailGuids) RETURN_IF_FAILED(Publish(rail, &kRail<1800>));
  // Uses the constant that ReadVoltage() returns, so the rail and the monitor agree on the core
  // voltage.
  RETURN_IF_FAILED(Publish(kCoreVoltageRailGuid, &kRail<kCoreMillivolts>));
  RETURN_IF_FAILED(Publish(kSocVoltageRailGuid, &kRail<1005>));
  return Publish(kMemoryVoltageRailGuid, &kRail<1350>);
}

}  // namespace board
