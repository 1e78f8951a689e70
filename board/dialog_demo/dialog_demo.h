// A driver that shows how to use the setup's dialogs and SendForm. The variable "DialogDemo" asks
// for it.
#pragma once

#include "platform/uefi/types.h"

namespace board {

enum class DialogDemoMode : uint8_t {
  kOff = 0,
  kListed = 1,     // Its form is among those of the other drivers.
  kAtPowerOn = 2,  // It also opens that form by itself, before the boot phase.
};

EFI_STATUS InstallDialogDemo();

// Once the setup driver has started.
void OpenDialogDemoIfAsked();

}  // namespace board
