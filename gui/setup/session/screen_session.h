// Everything that graphical pages need around them: the desktop, the pointer, pictures, fonts, and
// the graphical versions of the POST dialogs.
#pragma once

#include "platform/base/status.h"
#include "platform/protocols/pointer_device.h"
#include "platform/uefi/protocols/graphics_output.h"

namespace setup {

// Sets all that up, shows the blank page and calls `run`. Afterwards the screen is black and
// nothing of the session is left, its SessionState included.
EFI_STATUS RunScreenSession(EFI_GRAPHICS_OUTPUT_PROTOCOL& output, PointerDeviceProtocol& pointer,
                            EFI_STATUS (*run)());

}  // namespace setup
