// The fan controller, and what else the driver shares with the platform about fans.
#pragma once

#include "platform/uefi/types.h"

// Installed, without an interface, to ask the platform to calibrate the fans.
inline constexpr EFI_GUID kFanOptimizeGuid = "11E1E16E-6536-45B2-B4BD-1BD92C0516DC"_guid;

struct FanRegister {
  uint8_t bank;
  uint8_t index;
};

// The registers of one of the controller's four fans, which count from 1.
struct FanRegisters {
  static constexpr uint8_t kFlag = 0x80;
  static constexpr uint8_t kMaxSlope = 0x7F;  // Slopes are eighths of a duty unit per degree.
  static constexpr FanRegister kUpdate{0, 0x0A};

  constexpr FanRegister Curve(int offset) const {
    return {0, static_cast<uint8_t>(0x60 + (fan - 1) * 8 + offset)};
  }
  constexpr FanRegister Extended(int offset) const {
    return {2, static_cast<uint8_t>(0x10 + (fan - 1) * 16 + offset)};
  }

  int fan;
  FanRegister stop_temperature = Curve(0);  // kFlag: the fan never stops.
  FanRegister start_temperature = Curve(1);
  FanRegister full_speed_temperature = Curve(2);
  FanRegister start_duty = Curve(3);
  FanRegister first_slope = Curve(4);
  FanRegister smoothing = Curve(5);
  FanRegister second_temperature = Extended(0);
  FanRegister slope_change = Extended(1);  // Counts only with kFlag.
  FanRegister second_options = Extended(3);
  FanRegister further_slopes[2] = {Extended(5), Extended(9)};
  FanRegister enable{0, static_cast<uint8_t>((fan < 4 ? 0x14 : 0x1A) + fan)};
};

struct FAN_CHIP_PROTOCOL {
  static constexpr EFI_GUID kGuid = "6903637D-EDB3-4B98-A0C3-D4AC7E878BC3"_guid;

  void* other[4];
  void(EFIAPI* ReadRegister)(uint8_t bank, uint8_t index, uint8_t* value);
  void(EFIAPI* WriteRegister)(uint8_t bank, uint8_t index, uint8_t value);
};
static_assert(sizeof(FAN_CHIP_PROTOCOL) == 48);

enum class FanProfile : uint32_t {
  kStandard = 0,
  kSilent = 1,
  kTurbo = 2,
  kManual = 3,
  kFullSpeed = 4
};

// How a fan's speed is set; also the index of the settings that exist once for each.
enum FanVariant : uint32_t { kPwmFan = 0, kDcFan = 1 };

struct FanCurve {
  uint32_t temperature[5];  // In degrees Celsius.
  uint32_t duty[5];         // 0 to 255.

  bool operator==(const FanCurve&) const = default;
};

struct FanCurveTable {
  uint32_t sensor;
  FanProfile profile;
  FanVariant variant;
  bool fan_off_offered;
  bool fan_off;
  uint8_t reserved[2] = {};  // Published as well, so never left to chance.
  FanCurve standard;
  FanCurve turbo;
  FanCurve silent;
  FanCurve full_speed;
  FanCurve manual;
  uint32_t start_temperature;
  uint32_t minimum_duty;

  const FanCurve& CurveOf(FanProfile wanted) const {
    switch (wanted) {
      case FanProfile::kSilent: return silent;
      case FanProfile::kTurbo: return turbo;
      case FanProfile::kManual: return manual;
      case FanProfile::kFullSpeed: return full_speed;
      default: return standard;
    }
  }
};
static_assert(sizeof(FanCurveTable) == 224 && offsetof(FanCurveTable, fan_off_offered) == 12 &&
              offsetof(FanCurveTable, fan_off) == 13 && offsetof(FanCurveTable, reserved) == 14 &&
              offsetof(FanCurveTable, standard) == 16 && offsetof(FanCurveTable, manual) == 176 &&
              offsetof(FanCurveTable, minimum_duty) == 220);

// The curves in force, by sensor number from the processor fan's on. The driver installs this.
struct FAN_CURVE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "668A01C6-3A88-4C0A-9152-A1B83FB84196"_guid;

  FanCurveTable tables[7];
};
static_assert(sizeof(FAN_CURVE_PROTOCOL) == 7 * 224);
