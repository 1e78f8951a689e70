// Programming the fan controller, and the pins that choose between PWM and DC control.
#pragma once

#include "platform/protocols/fan_chip.h"

namespace setup {

// `fan` counts from 1. Does nothing on a platform without the controller.
void ProgramFanChannel(int fan, const FanCurveTable& curves, FanProfile profile, bool fan_off);

// `pin` is the fan's bit among the chipset's pins.
void SetFanOutputType(uint32_t pin, FanVariant variant);

}  // namespace setup
