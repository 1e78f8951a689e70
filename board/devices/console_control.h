// The console-control protocol. Its arrival tells the driver that the consoles are complete.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallConsoleControl();

}  // namespace board
