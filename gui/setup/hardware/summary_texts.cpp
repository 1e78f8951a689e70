#include "gui/setup/hardware/summary_texts.h"

#include "gui/setup/hardware/edited_value.h"
#include "gui/setup/hardware/sensors.h"
#include "gui/setup/hardware/text_colors.h"
#include "platform/protocols/board_information.h"
#include "platform/protocols/cpu_name.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/fan_variables.h"
#include "resources/build_settings.h"

namespace setup {
namespace {

constexpr size_t kMaxTextLength = 80;
constexpr size_t kCpuNameLineLength = 38;

std::u16string WarnIf(bool warn, const std::u16string& text) {
  return warn ? std::u16string{kWarningColor} + text : text;
}

std::u16string CpuName() {
  auto* cpu = LocateProtocol<CPU_NAME_PROTOCOL>();
  const CPU_INFO* info = nullptr;
  if (!cpu || Failed(cpu->GetCpuInfo(cpu, 0, &info)) || !info) return u" ";
  std::u16string name = ToUcs2(ViewOf(info->Name).substr(0, kMaxTextLength));
  const size_t blank = name.rfind(u' ', kCpuNameLineLength - 1);
  if (name.size() >= kCpuNameLineLength && blank != name.npos) name[blank] = u'\n';
  return name;
}

std::u16string BaseClock() {
  const int64_t hundredths = GetSensorValue(Sensor::kBaseClock) / 1000;
  return FormatString(u"%d.%02d MHz", hundredths / 100, hundredths % 100);
}

std::u16string Ratio() {
  const int64_t thousandths = GetSensorValue(Sensor::kCpuRatio);
  std::u16string text = FormatString(u"%d.%03d", thousandths / 1000, thousandths % 1000);
  text.erase(text.find_last_not_of(u'0') + 1);
  if (text.ends_with(u'.')) text.pop_back();
  return text + u'x';
}

std::u16string Volts(int64_t millivolts) {
  return FormatString(u"%d.%03d V", millivolts / 1000, millivolts % 1000);
}

std::u16string Voltage(Sensor sensor, int64_t lowest, int64_t highest) {
  const int64_t millivolts = GetSensorValue(sensor);
  return WarnIf(millivolts < lowest || millivolts > highest, Volts(millivolts));
}

std::u16string Temperature(Sensor sensor, int64_t too_hot) {
  const int64_t degrees = GetSensorValue(sensor);
  return WarnIf(degrees >= too_hot, FormatString(u"%d°C", degrees));
}

std::u16string FanSpeed(Sensor sensor, uint8_t lower_limit, int64_t* rpm) {
  const int64_t speed = GetSensorValue(sensor);
  if (rpm) *rpm = speed;
  if (speed == 0) return std::u16string{kLabelColor}.append(kNotAvailable);
  return WarnIf(lower_limit != 0 && speed <= (lower_limit + 1) * 100,
                FormatString(u"%d RPM", speed));
}

}  // namespace

std::optional<std::u16string> GetSummaryText(Summary summary, int64_t* rpm) {
  const auto* fans = FindEditedValue<FanSettings>(kFanSettingsVariable);
  if (!fans || !FindEditedValue<SetupVariable>(kSetupVariable)) return std::nullopt;
  const auto limit = [&](size_t fan) { return (*fans)[fan].lower_limit; };

  switch (summary) {
    case Summary::kBoardAndVersion:
      return FormatString(u"%a    BIOS Ver. %a%a", settings::kModelName,
                          settings::kFirmwareVersionMajor, settings::kFirmwareVersionMinor);
    case Summary::kCpuName: return CpuName();
    case Summary::kCpuClock: return FormatString(u"%d MHz", GetSensorValue(Sensor::kCpuClock));
    case Summary::kBaseClock: return BaseClock();
    case Summary::kCpuRatio: return Ratio();
    case Summary::kCoreVoltage: return Voltage(Sensor::kCoreVoltage, 0, 1630);
    case Summary::kCpuTemperature: return Temperature(Sensor::kCpuTemperature, 85);
    case Summary::kBoardTemperature: return Temperature(Sensor::kBoardTemperature, 60);
    case Summary::kMemorySizeAndClock:
      return FormatString(u"%d MB (DDR4 %dMHz)", GetSensorValue(Sensor::kInstalledMemory),
                          GetSensorValue(Sensor::kMemoryClock));
    case Summary::kMemoryClock:
      return FormatString(u"%d MHz", GetSensorValue(Sensor::kMemoryClock));
    case Summary::kMemoryVoltage: return Voltage(Sensor::kMemoryVoltage, 0, 2000);
    case Summary::kUnusedVoltage: return Volts(0);
    case Summary::kMemorySize:
      return FormatString(u"%d MB", GetSensorValue(Sensor::kInstalledMemory));
    case Summary::kRail3V: return Voltage(Sensor::kRail3V, 2970, 3630);
    case Summary::kRail5V: return Voltage(Sensor::kRail5V, 4500, 5500);
    case Summary::kRail12V: return Voltage(Sensor::kRail12V, 10800, 13200);
    case Summary::kCpuFan: return FanSpeed(Sensor::kCpuFan, limit(0), rpm);
    case Summary::kChassisFan1: return FanSpeed(Sensor::kChassisFan1, limit(1), rpm);
    case Summary::kChassisFan2: return FanSpeed(Sensor::kChassisFan2, limit(2), rpm);
    case Summary::kChassisFan3: return FanSpeed(Sensor::kChassisFan3, limit(3), rpm);
    case Summary::kCpuOptionalFan: return FanSpeed(Sensor::kCpuOptionalFan, limit(0), rpm);
    case Summary::kWaterPump: return FanSpeed(Sensor::kWaterPump, 0, rpm);
    case Summary::kAioPump: return FanSpeed(Sensor::kAioPump, 0, rpm);
  }
  return std::nullopt;
}

std::u16string GetDimmText(size_t slot) {
  static constexpr const char16_t* kNames[kMemorySlotCount] = {u"DIMM_A1", u"DIMM_A2", u"DIMM_B1",
                                                               u"DIMM_B2"};
  if (slot >= kMemorySlotCount) return {};
  std::u16string module;
  if (const auto* slots = LocateProtocol<DIMM_INFO_PROTOCOL>()) {
    DIMM_INFO info{};
    module = Failed(slots->GetDimmInfo(slot, &info))
                 ? kNotAvailable
                 : FormatString(u"%s %dMB %dMHz", Ucs2FromBytes(BytesOf(info.name)), info.size_mb,
                                info.speed_mhz);
  }
  return LabelledText(kNames[slot], module).substr(0, kMaxTextLength);
}

}  // namespace setup
