// The board's automatic tuning, as the setup's tuning wizard uses it.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallTuning();

}  // namespace board
