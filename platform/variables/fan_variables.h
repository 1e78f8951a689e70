// The settings of the five fans: the processor's, three chassis fans and the water pump. Arrays of
// two are indexed by FanVariant.
#pragma once

#include <array>

#include "platform/variables/setup_variable.h"

inline constexpr size_t kFansWithSettings = 5;
inline constexpr size_t kControlledFans = 4;

enum class FanControl : uint8_t { kFullSpeed = 0, kAutomatic = 1, kDc = 2, kPwm = 3 };

// Duties are in percent.
struct FanRecord {
  FanControl control;
  uint8_t profile;
  uint8_t other_2[6];
  uint8_t lower_limit;  // 0 for none; n warns at (n + 1) x 100 RPM.
  uint8_t upper_temperature;
  uint8_t upper_duty;
  uint8_t middle_temperature[2];
  uint8_t middle_duty[2];
  uint8_t lower_temperature[2];
  uint8_t lower_duty[2];
  uint8_t fan_off;
  uint8_t other_20[2];
};
using FanSettings = std::array<FanRecord, kFansWithSettings>;
static_assert(sizeof(FanSettings) == 110);
inline constexpr VariableId kFanSettingsVariable{u"Vanta", kSetupGuid};

struct FanProfiles {
  struct Curve {
    uint8_t temperature[5];
    uint8_t duty[4];
  };
  Curve standard[kFansWithSettings][2];
  uint8_t turbo_degrees_earlier[2][5];
  uint8_t silent_degrees_later[2][5];
};
static_assert(sizeof(FanProfiles) == 110);
inline constexpr VariableId kFanProfilesVariable{u"VantaConfig", kSetupGuid};

// The platform's calibration: the least duty in percent at which a fan turns, and for which
// variant.
enum class FanCalibration : uint32_t { kNone = 0, kForDc = 1, kForPwm = 2 };
using FanCalibrateData = std::array<uint8_t, kControlledFans>;
using FanCalibrateFlags = std::array<FanCalibration, kControlledFans>;
inline constexpr VariableId kFanCalibrateDataVariable{u"FanCalibrateData",
                                                      "948343AC-A700-4FAB-91C1-AC27C16A0CC3"_guid};
inline constexpr VariableId kFanCalibrateFlagVariable{u"FanCalibrateFlag", kSetupGuid};

// By fan header: 1 where the platform has found a DC fan.
using FanFeatures = std::array<uint8_t, 7>;
inline constexpr VariableId kFanFeaturesVariable{u"SetupHWMFeatures", kSetupGuid};
