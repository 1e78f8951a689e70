// Reads the boot, driver and key options from the variable store.
#pragma once

#include "platform/base/status.h"

namespace engine {

// Replaces all three lists and rewrites BootOrder and DriverOrder to match them; malformed options
// are left out. A fast boot reads only the first option of BootOrder and writes nothing.
// Returns the first error in writing, after which the lists are still complete.
EFI_STATUS EnumerateBootOptions();

}  // namespace engine
