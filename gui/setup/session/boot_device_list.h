// The boot menu that F8 asks for at POST.
#pragma once

#include "platform/base/status.h"

namespace setup {

// Tells the engine of the choice, and boots nothing itself.
EFI_STATUS ShowBootDeviceList();

}  // namespace setup
