#include "board/chips/fan_chip.h"

#include <algorithm>

#include "board/image.h"
#include "platform/base/instance.h"
#include "platform/protocols/fan_chip.h"
#include "platform/uefi/event.h"
#include "platform/variables/fan_variables.h"

namespace board {
namespace {

constexpr int kFullDuty = 255;
constexpr size_t kBanks = 4;

struct FanChip {
  // A gentle straight line until someone programs a fan.
  FanChip() {
    for (size_t fan = 1; fan <= kControlledFans; ++fan) {
      const FanRegisters at{static_cast<int>(fan)};
      (*this)[at.stop_temperature] = FanRegisters::kFlag;
      (*this)[at.start_temperature] = 20;
      (*this)[at.full_speed_temperature] = 70;
      (*this)[at.start_duty] = 51;
      (*this)[at.first_slope] = 22;
    }
  }

  uint8_t& operator[](FanRegister at) { return registers[at.bank % kBanks][at.index]; }

  uint8_t registers[kBanks][256] = {};
  Event calibration_request;
};

void EFIAPI ReadRegister(uint8_t bank, uint8_t index, uint8_t* value) {
  *value = Instance<FanChip>()[{bank, index}];
}

void EFIAPI WriteRegister(uint8_t bank, uint8_t index, uint8_t value) {
  Instance<FanChip>()[{bank, index}] = value;
}

void Calibrate() {
  constexpr FanCalibrateData kLeastPercent{31, 27, 27, 24};
  FanCalibrateFlags flags;
  flags.fill(FanCalibration::kForPwm);
  WriteVariable(kFanCalibrateDataVariable, kStored, BytesOf(kLeastPercent));
  WriteVariable(kFanCalibrateFlagVariable, kStored, BytesOf(flags));
}

}  // namespace

int FanDuty(int fan, int temperature) {
  FanChip& chip = Instance<FanChip>();
  const FanRegisters at{fan};
  const uint8_t stop = chip[at.stop_temperature];
  if (stop != FanRegisters::kFlag && temperature < stop) return 0;
  if (temperature >= chip[at.full_speed_temperature]) return kFullDuty;

  const auto degrees_above = [&](FanRegister limit) {
    return std::max(0, temperature - chip[limit]);
  };
  int eighths =
      (chip[at.first_slope] & FanRegisters::kMaxSlope) * degrees_above(at.start_temperature);
  if (const uint8_t change = chip[at.slope_change]; change & FanRegisters::kFlag) {
    eighths += (change & FanRegisters::kMaxSlope) * degrees_above(at.second_temperature);
  }
  return std::min(kFullDuty, chip[at.start_duty] + eighths / 8);
}

EFI_STATUS InstallFanChip() {
  static constexpr FAN_CHIP_PROTOCOL kProtocol{.ReadRegister = ReadRegister,
                                               .WriteRegister = WriteRegister};
  constexpr FanFeatures kOnlyPwmFans{};
  RETURN_IF_FAILED(WriteVariable(kFanFeaturesVariable, kVolatile, BytesOf(kOnlyPwmFans)));
  Instance<FanChip>().calibration_request =
      Event::OnProtocolInstalled(kFanOptimizeGuid, TPL_CALLBACK, Calibrate).ValueOr({});
  return Publish(kProtocol);
}

}  // namespace board
