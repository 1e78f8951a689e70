// The fan controller. Each fan's duty follows the curve in its registers.
#pragma once

#include "platform/base/status.h"

namespace board {

// Also answers requests for a calibration.
EFI_STATUS InstallFanChip();

// From 0 to 255. Fans count from 1.
int FanDuty(int fan, int temperature);

}  // namespace board
