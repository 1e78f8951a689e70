// A second-generation socket processor with its chipset, as far as setup looks at them: CPUID, the
// PCI bridges, the memory controllers, the slots' presence pins and the graphics cards.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallProcessorModel();

}  // namespace board
