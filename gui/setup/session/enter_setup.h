// Prepares the engine's pages and values for a run of setup, and opens the first screen.
#pragma once

#include "platform/base/status.h"

namespace setup {

// Needs a screen session. The main loop must not run after a failure.
EFI_STATUS EnterSetup();

// Gives back what EnterSetup has prepared, however far it came.
void ReleaseSetupData();

}  // namespace setup
