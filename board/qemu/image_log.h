// Notes in the serial log where each image is loaded, for tools/machine/debug.py.
#pragma once

#include "platform/uefi/types.h"

namespace board {

// Logs the board's own image, and from then on each new one just before it starts.
void StartImageLog(EFI_HANDLE board_image);

}  // namespace board
