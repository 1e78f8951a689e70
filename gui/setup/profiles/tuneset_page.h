// Tuneset, the tool that moves settings profiles between the setup and USB drives.
#pragma once

#include "platform/protocols/setup_service.h"

namespace setup {

// Returns when the user leaves the tool. EFI_LOAD_ERROR, after a message, without a USB drive.
EFI_STATUS RunTuneset(PROFILE_PROVIDER provider);

}  // namespace setup
