// The POST and boot phase: everything from the consoles being up to the operating system.
#pragma once

#include "platform/base/status.h"

namespace engine {

// Applies the pending requests, waits out the timeout, and then alternates between setup and boot
// attempts for good. It returns only
//   - from a fast boot, with the status of its one attempt, or EFI_UNSUPPORTED when a key or a
//     password stands in its way;
//   - when it is called again while it runs, after setup was shown.
EFI_STATUS RunPostAndBoot();

}  // namespace engine
