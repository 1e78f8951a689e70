// `PointerDeviceProtocol` over a USB tablet.
#pragma once

#include "platform/base/status.h"

namespace board {

// Without a tablet the pointer rests in the middle, and setup is worked by keyboard.
EFI_STATUS InstallPointer();

}  // namespace board
