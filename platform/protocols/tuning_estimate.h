// The platform's automatic tuning. Both operations read the user's choices from `tuning_scenario`
// and `tuning_cooler` of the `Setup` variable as it is being edited.
#pragma once

#include <cstdint>

#include "platform/uefi/types.h"

enum class TuningScenario : uint8_t { kNone, kDailyComputing, kGaming };
enum class TuningCooler : uint8_t { kBox, kTower, kWater, kUnknown };
enum class TunedPart : uint8_t { kCpu, kDram };

struct TUNING_ESTIMATE_PROTOCOL {
  static constexpr EFI_GUID kGuid = "B4FE32E9-2810-41E0-B443-1DFDAB14E0F0"_guid;

  // The expected gain in percent.
  uint8_t(EFIAPI* Estimate)(TunedPart part);
  // Changes the settings being edited; the caller saves them.
  void(EFIAPI* Apply)();
};
static_assert(sizeof(TUNING_ESTIMATE_PROTOCOL) == 16);
