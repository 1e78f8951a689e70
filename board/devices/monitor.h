// The monitor's EDID, which tells the driver the native mode for the scaled logo.
#pragma once

#include "platform/base/status.h"

namespace board {

// The mode that the graphics card starts in is taken for the native one.
EFI_STATUS InstallMonitor();

}  // namespace board
