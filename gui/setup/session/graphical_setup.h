// The start and the end of the graphical setup.
#pragma once

#include "platform/base/status.h"

namespace setup {

// Runs setup until the user leaves it, and then resets the machine if a change needs that. In
// ENGINE_STATE_BOOT_MENU the list of boot devices comes first.
//
// Shows nothing without a graphics output or a pointer (EFI_NOT_FOUND), or for a program that was
// launched from setup (EFI_ALREADY_STARTED).
EFI_STATUS EnterGraphicalSetup();

}  // namespace setup
