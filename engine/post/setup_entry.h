// The way from POST, or from another driver's SendForm, into setup.
#pragma once

#include "platform/base/status.h"

namespace engine {

// Hands over to the front end until setup ends. EFI_NOT_FOUND when it cannot be shown.
EFI_STATUS RunSetup();

// The front end calls this before it shows anything: the password check and the notices to other
// drivers. Only the first call of a boot does anything.
void PrepareSetupEntry();

}  // namespace engine
