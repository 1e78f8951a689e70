// The board's nine languages. The stock firmware write-protects its own shorter list, and at each
// start resets a language that is not on it; so the board steps in front of the variable services
// until the operating system takes over.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallLanguages();

}  // namespace board
