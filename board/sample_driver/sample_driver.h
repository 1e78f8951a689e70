// The driver of an imaginary add-in card, a disk cache. It does what such drivers do to a form
// browser: buffer and name/value stores, callbacks, a refresh event, a form added on request, and
// a controller that needs repair.
#pragma once

#include "platform/uefi/types.h"

namespace board {

EFI_STATUS InstallSampleDriver();
// As if the card had been unplugged.
void RemoveSampleDriver();

}  // namespace board
