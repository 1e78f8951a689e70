// Bringing the engine up when the driver is loaded.
#pragma once

#include "platform/base/status.h"

namespace engine {

// Loads the setup data and the values, installs the engine's protocols and starts watching for the
// consoles. After a failure nothing points into the driver any more, so it can be unloaded.
EFI_STATUS EngineEntry();

}  // namespace engine
