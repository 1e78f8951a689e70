#include "gui/setup/hardware/fan_data.h"

#include <algorithm>

#include "gui/setup/hardware/edited_value.h"
#include "gui/setup/hardware/fan_controller.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/fan_variables.h"

namespace setup {
namespace {

constexpr uint32_t kFullDuty = 255;
constexpr uint32_t kMaxTemperature = 75;
constexpr uint32_t kPointSpacing = 5;
constexpr uint32_t kDefaultMinimumPercent[] = {20, 60};  // By variant.
constexpr FanCurve kFullSpeedCurve{{0, 100, 100, 100, 100}, {255, 255, 255, 255, 255}};

struct FanHeader {
  Sensor sensor;
  uint32_t output_pin;
  bool may_stop;
  uint32_t start_temperature = 0;
};

// In the order of the settings; the first four are the controller's fans.
constexpr FanHeader kHeaders[kFansWithSettings] = {
    {Sensor::kCpuFan, 1, false},       {Sensor::kChassisFan1, 3, true},
    {Sensor::kChassisFan2, 4, true},   {Sensor::kChassisFan3, 5, true},
    {Sensor::kWaterPump, 2, true, 20},
};
constexpr size_t kFeatureByteOfFan[kFansWithSettings] = {0, 2, 3, 4, 6};

struct FanData {
  FanCurveTable& Working(size_t fan) {
    return published
        .tables[static_cast<int>(kHeaders[fan].sensor) - static_cast<int>(Sensor::kCpuFan)];
  }

  bool loaded = false;
  FanCurveTable presets[kFansWithSettings][2] = {};
  FAN_CURVE_PROTOCOL published{};
  InstalledProtocol installation;
};

std::optional<size_t> LoadedFan(Sensor sensor) {
  for (size_t fan = 0; fan < kFansWithSettings && Instance<FanData>().loaded; ++fan) {
    if (kHeaders[fan].sensor == sensor) return fan;
  }
  return std::nullopt;
}

FanVariant VariantOf(size_t fan, const FanRecord& record) {
  if (record.control >= FanControl::kDc)
    return record.control == FanControl::kDc ? kDcFan : kPwmFan;
  const auto features = ReadVariable<FanFeatures>(kFanFeaturesVariable).ValueOr({});
  return features[kFeatureByteOfFan[fan]] == 1 ? kDcFan : kPwmFan;
}

uint32_t MinimumDuty(size_t fan, FanVariant variant) {
  const auto calibrated = ReadVariable<FanCalibrateData>(kFanCalibrateDataVariable);
  const auto flags = ReadVariable<FanCalibrateFlags>(kFanCalibrateFlagVariable).ValueOr({});
  const FanCalibration wanted =
      variant == kDcFan ? FanCalibration::kForDc : FanCalibration::kForPwm;
  const bool applies = fan < kControlledFans && calibrated && flags[fan] == wanted;
  return std::min(kFullDuty,
                  PercentToDuty(applies ? (*calibrated)[fan] : kDefaultMinimumPercent[variant]));
}

void FillProfileCurves(FanCurveTable& table, const FanProfiles& profiles, size_t fan) {
  const FanProfiles::Curve& standard = profiles.standard[fan][table.variant];
  std::copy_n(standard.temperature, std::size(standard.temperature), table.standard.temperature);
  *std::copy_n(standard.duty, std::size(standard.duty), table.standard.duty) = kFullDuty;
  table.turbo = table.silent = table.standard;
  for (size_t i = 0; i < std::size(standard.temperature); ++i) {
    table.turbo.temperature[i] -=
        std::min(standard.temperature[i], profiles.turbo_degrees_earlier[table.variant][i]);
    table.silent.temperature[i] += profiles.silent_degrees_later[table.variant][i];
  }
}

FanCurve ManualCurve(const FanCurveTable& table, const FanRecord& record) {
  const FanVariant v = table.variant;
  const auto duty = [](uint8_t percent) { return std::min(kFullDuty, PercentToDuty(percent)); };
  FanCurve curve{{table.start_temperature, record.lower_temperature[v],
                  record.middle_temperature[v], record.upper_temperature, kMaxTemperature},
                 {table.minimum_duty, duty(record.lower_duty[v]), duty(record.middle_duty[v]),
                  duty(record.upper_duty), kFullDuty}};
  ClampManualPoints(curve, table.start_temperature);
  return curve;
}

FanCurveTable BuildPreset(size_t fan, FanVariant variant, const FanRecord& record,
                          const FanProfiles& profiles) {
  const FanHeader& header = kHeaders[fan];
  const bool may_stop = header.may_stop && variant == kDcFan;
  const bool is_active = variant == VariantOf(fan, record);
  const FanProfile profile = std::min(FanProfile{record.profile}, FanProfile::kFullSpeed);
  FanCurveTable table{
      .sensor = static_cast<uint32_t>(header.sensor),
      .profile = record.control == FanControl::kFullSpeed ? FanProfile::kFullSpeed : profile,
      .variant = variant,
      .fan_off_offered = may_stop,
      .fan_off = may_stop && record.fan_off != 0,
      .full_speed = kFullSpeedCurve,
      .start_temperature = header.start_temperature,
      .minimum_duty =
          is_active ? MinimumDuty(fan, variant) : PercentToDuty(kDefaultMinimumPercent[variant])};
  FillProfileCurves(table, profiles, fan);
  table.manual = ManualCurve(table, record);
  return table;
}

void StoreManualCurve(FanRecord& record, const FanCurve& points, FanVariant v,
                      uint32_t minimum_duty) {
  const auto percent = [](uint32_t duty) {
    return static_cast<uint8_t>(DutyToPercent(std::min(duty, kFullDuty)));
  };
  record.lower_temperature[v] = points.temperature[1];
  record.middle_temperature[v] = points.temperature[2];
  record.upper_temperature = std::min(points.temperature[3], kMaxTemperature);
  record.lower_duty[v] = percent(std::max(points.duty[1], minimum_duty));
  record.middle_duty[v] = percent(points.duty[2]);
  record.upper_duty = percent(points.duty[3] < minimum_duty ? kFullDuty : points.duty[3]);
}

}  // namespace

void ClampManualPoints(FanCurve& curve, uint32_t start_temperature) {
  uint32_t* x = curve.temperature;
  x[0] = start_temperature;
  for (uint32_t i = 1; i <= 4; ++i)
    x[i] = std::max(x[i], start_temperature + kPointSpacing * (i - 1));
  x[4] = std::min(x[4], kMaxTemperature);
  x[3] = std::min(x[3], x[4]);
  x[2] = std::min(x[2], x[3] - kPointSpacing);
  x[1] = std::min(x[1], x[2] - kPointSpacing);
}

bool LoadFanData() {
  FanData& data = Instance<FanData>();
  const auto* records = FindEditedValue<FanSettings>(kFanSettingsVariable);
  const auto* profiles = FindEditedValue<FanProfiles>(kFanProfilesVariable);
  data.loaded = records && profiles;
  if (!data.loaded) return false;

  for (size_t fan = 0; fan < kFansWithSettings; ++fan) {
    const FanRecord& record = (*records)[fan];
    for (const FanVariant variant : {kPwmFan, kDcFan})
      data.presets[fan][variant] = BuildPreset(fan, variant, record, *profiles);
    data.Working(fan) = data.presets[fan][VariantOf(fan, record)];
  }
  // Other drivers learn of each load by the new handle. The one before it has served its purpose.
  data.installation = InstalledProtocol::Install(nullptr, &data.published).ValueOr({});
  return true;
}

const FanCurveTable* WorkingFanTable(Sensor sensor) {
  const auto fan = LoadedFan(sensor);
  return fan ? &Instance<FanData>().Working(*fan) : nullptr;
}

void SelectFanVariant(Sensor sensor, FanVariant variant) {
  const auto fan = LoadedFan(sensor);
  if (!fan) return;
  SetFanOutputType(kHeaders[*fan].output_pin, variant);
  Instance<FanData>().Working(*fan) = Instance<FanData>().presets[*fan][variant];
}

void ApplyFanSetting(Sensor sensor, FanProfile profile, const FanCurve& points, FanVariant variant,
                     bool fan_off) {
  const auto fan = LoadedFan(sensor);
  auto* records = FindEditedValue<FanSettings>(kFanSettingsVariable);
  if (!fan || !records || (*fan >= kControlledFans && profile != FanProfile::kManual)) return;
  FanRecord& record = (*records)[*fan];
  FanCurveTable& working = Instance<FanData>().Working(*fan);
  FanCurveTable& preset = Instance<FanData>().presets[*fan][variant];

  working.profile = profile;
  if (profile == FanProfile::kFullSpeed) {
    record.control = FanControl::kFullSpeed;
  } else {
    record.control = variant == kDcFan ? FanControl::kDc : FanControl::kPwm;
    record.profile = static_cast<uint8_t>(profile);
  }
  if (profile == FanProfile::kManual) {
    if (preset.fan_off_offered) record.fan_off = working.fan_off = fan_off;
    working.manual = preset.manual = points;
    StoreManualCurve(record, points, variant, working.minimum_duty);
  }
  if (*fan < kControlledFans)
    ProgramFanChannel(static_cast<int>(*fan) + 1, preset, profile, fan_off && variant == kDcFan);
}

}  // namespace setup
