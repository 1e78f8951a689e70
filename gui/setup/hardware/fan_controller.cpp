#include "gui/setup/hardware/fan_controller.h"

#include <algorithm>

#include "platform/hardware/board_pins.h"
#include "platform/hardware/hardware.h"
#include "platform/uefi/protocol.h"

namespace setup {
namespace {

constexpr uint8_t kFlag = FanRegisters::kFlag;
constexpr int kMaxSlope = FanRegisters::kMaxSlope;
constexpr int kFullDuty = 255;
constexpr int kCpuFan = 1;

struct Point {
  int temperature;
  int duty;
};

Point PointOf(const FanCurve& curve, int index) {
  return {static_cast<int>(curve.temperature[index]), static_cast<int>(curve.duty[index])};
}

int Slope(Point from, Point to) {
  if (to.temperature <= from.temperature) return kMaxSlope;
  return std::clamp(8 * (to.duty - from.duty) / (to.temperature - from.temperature), 0, kMaxSlope);
}

// The controller wants its registers written in exactly these orders.
class Channel {
 public:
  Channel(const FAN_CHIP_PROTOCOL& chip, int fan) : chip_{chip}, at_{fan} {}

  void ProgramTwoSegmentCurve(Point start, Point knee, int full_speed_temperature) const {
    const int first_slope = Slope(start, knee);
    Write(at_.slope_change, 0);
    SetStopTemperature(kFlag);
    WriteFirstSegment(start, full_speed_temperature, first_slope);
    Write(at_.smoothing, 0);
    WriteSecondSegment(knee, Slope(knee, {full_speed_temperature, kFullDuty}) - first_slope);
    Activate();
  }

  void ProgramOneSegmentCurve(Point start, int full_speed_temperature) const {
    SetStopTemperature(kFlag);
    WriteFirstSegment(start, full_speed_temperature,
                      Slope(start, {full_speed_temperature, kFullDuty}));
    Write(at_.smoothing, 0);
    ClearLaterSlopes();
    Activate();
  }

  void ProgramManualCurve(Point lower, Point middle, Point upper) const {
    int first_slope = Slope(lower, middle);
    int change = Slope(middle, upper) - first_slope;
    // The controller can only make a curve steeper, so one that flattens becomes a straight line.
    if (change < 0 && upper.temperature > lower.temperature) {
      first_slope = Slope(lower, upper);
      change = 0;
    }
    Write(at_.slope_change, 0);
    WriteFirstSegment(lower, upper.temperature, (Read(at_.first_slope) & kFlag) | first_slope);
    WriteSecondSegment(middle, change);
    Activate();
  }

  void ProgramFullSpeed() const {
    SetStopTemperature(kFlag);
    Write(at_.start_duty, kFullDuty);
    ClearLaterSlopes();
  }

  void SetStopTemperature(int temperature) const { Write(at_.stop_temperature, temperature); }

 private:
  uint8_t Read(FanRegister where) const {
    uint8_t value = 0;
    chip_.ReadRegister(where.bank, where.index, &value);
    return value;
  }
  void Write(FanRegister where, int value) const {
    chip_.WriteRegister(where.bank, where.index, static_cast<uint8_t>(value));
  }

  void WriteFirstSegment(Point start, int full_speed_temperature, int slope) const {
    Write(at_.start_temperature, start.temperature);
    Write(at_.full_speed_temperature, full_speed_temperature);
    Write(at_.start_duty, start.duty);
    Write(at_.first_slope, slope);
  }

  void WriteSecondSegment(Point knee, int slope_change) const {
    Write(at_.second_temperature, knee.temperature);
    Write(at_.second_options, 0);
    Write(at_.slope_change, slope_change | kFlag);
    for (const FanRegister further : at_.further_slopes) Write(further, 0);
  }

  void ClearLaterSlopes() const {
    Write(at_.slope_change, 0);
    for (const FanRegister further : at_.further_slopes) Write(further, 0);
  }

  void Activate() const {
    Write(at_.enable, Read(at_.enable) | kFlag);
    Write(FanRegisters::kUpdate, Read(FanRegisters::kUpdate) | kFlag);
    Write(FanRegisters::kUpdate, Read(FanRegisters::kUpdate) & ~kFlag);
  }

  const FAN_CHIP_PROTOCOL& chip_;
  FanRegisters at_;
};

void SetBits(uint64_t address, uint32_t bits, bool set) {
  const auto value = hardware::ReadMemory<uint32_t>(address);
  hardware::WriteMemory<uint32_t>(address, set ? value | bits : value & ~bits);
}

}  // namespace

void ProgramFanChannel(int fan, const FanCurveTable& curves, FanProfile profile, bool fan_off) {
  const auto* chip = LocateProtocol<FAN_CHIP_PROTOCOL>();
  if (!chip) return;
  const Channel channel{*chip, fan};
  const auto point = [&](int index) { return PointOf(curves.CurveOf(profile), index); };

  if (profile == FanProfile::kFullSpeed) {
    channel.ProgramFullSpeed();
  } else if (profile == FanProfile::kManual) {
    channel.ProgramManualCurve(point(1), point(2), point(3));
    channel.SetStopTemperature(fan_off && fan != kCpuFan ? point(1).temperature : kFlag);
  } else if (curves.variant == kPwmFan) {
    channel.ProgramTwoSegmentCurve(point(0), point(1), point(2).temperature);
  } else {
    channel.ProgramOneSegmentCurve(point(0), point(1).temperature);
  }
}

void SetFanOutputType(uint32_t pin, FanVariant variant) {
  SetBits(hardware::kChipsetPinIsOutput, 1U << pin, true);
  SetBits(hardware::kChipsetPinOutput, 1U << pin, variant == kPwmFan);
}

}  // namespace setup
