// The fans' curves, between their settings in the value cache and the fan controller. A fan is
// named by its sensor; those with settings are the processor fan, the chassis fans and the water
// pump.
#pragma once

#include "gui/setup/hardware/sensors.h"
#include "platform/protocols/fan_chip.h"

namespace setup {

// Builds the curves from the settings and publishes them. Without `Vanta` or `VantaConfig` it is
// false, and no fan can be programmed.
bool LoadFanData();

// The curves of the fan's present variant; null for a fan without settings or before a load.
const FanCurveTable* WorkingFanTable(Sensor fan);

void SelectFanVariant(Sensor fan, FanVariant variant);

// Changes the settings that the next save stores, and the controller at once. `points` and
// `fan_off` count only for the manual profile.
void ApplyFanSetting(Sensor fan, FanProfile profile, const FanCurve& points, FanVariant variant,
                     bool fan_off);

// Keeps the temperatures in order, five degrees apart and at most 75.
void ClampManualPoints(FanCurve& curve, uint32_t start_temperature);

constexpr uint32_t PercentToDuty(uint32_t percent) { return (percent * 255 + 50) / 100; }
constexpr uint32_t DutyToPercent(uint32_t duty) { return (duty * 200 + 255) / 510; }

}  // namespace setup
