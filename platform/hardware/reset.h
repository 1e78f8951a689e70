// The chipset's reset control port.
#pragma once

namespace hardware {

// A driver arms this when one of its settings needs the power taken away at the next reset.
bool IsPowerCycleArmed();

// Resets the machine with the power off for a moment, which also resets its drives.
[[noreturn]] void ResetWithPowerCycle();

}  // namespace hardware
