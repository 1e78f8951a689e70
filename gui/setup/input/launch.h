// Starting another program, or running another driver's code, from inside the graphical setup.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/status.h"

namespace setup {

// Lends the screen and the pointer to `launch` and, if that returns, takes them back.
// While the boot flow forbids booting, nothing runs and the result is EFI_ACCESS_DENIED.
EFI_STATUS LaunchFromSetup(const std::function<EFI_STATUS()>& launch);

// Runs code that is not ours, and may draw on the screen, change its mode, or read the pointer.
// Afterwards the text cursor goes and the mode of setup comes back, which is cheap. Only when the
// code drew or the mode had changed is the screen taken back: all of setup's picture is shown
// again, and what the pointer did meanwhile, which was meant for the other screen, is dropped.
// Keys stay queued for the code while it runs, and every key typed after it is handled.
EFI_STATUS LendScreen(const std::function<EFI_STATUS()>& code);

// How often code that had the screen lent drew on it or changed its mode, in all: a caller that
// reads it before and after running such code learns whether the code showed something of its own.
uint64_t ScreenDrawnOverCount();

}  // namespace setup
