// `FAST_BOOT_PROTOCOL`, and the request for a fast boot when the board is set to it.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallFastBoot();

}  // namespace board
