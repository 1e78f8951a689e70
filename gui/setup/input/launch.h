// Starting another program from inside the graphical setup.
#pragma once

#include <functional>

#include "platform/base/status.h"

namespace setup {

// Lends the screen and the pointer to `launch` and, if that returns, takes them back and repaints.
// While the boot flow forbids booting, nothing runs and the result is EFI_ACCESS_DENIED.
EFI_STATUS LaunchFromSetup(const std::function<EFI_STATUS()>& launch);

// After code that is not ours has had the screen, and may have drawn on it or changed its mode: the
// text cursor goes, the mode of setup comes back, and all of setup's picture is shown again.
void ReclaimScreen();

}  // namespace setup
