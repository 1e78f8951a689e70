// The board's part in booting, which is small: the driver does the work.
#pragma once

#include "platform/base/status.h"

namespace board {

// Hands the machine to the driver's POST and boot phase. That returns only from a fast boot.
void RunBootPhase();

// Starts the loader of the first disk in `BootOrder` without the driver's help.
EFI_STATUS BootFirstDisk();

}  // namespace board
