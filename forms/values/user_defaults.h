// The set of values that the user saves as defaults of their own. Passwords are no part of it.
#pragma once

#include "platform/base/status.h"

namespace forms {

// Stores the current values as the user defaults, at once.
EFI_STATUS SaveUserDefaults();

// Copies the user defaults into the current values and asks for a reset. Gives EFI_NOT_FOUND when
// none were saved and EFI_VOLUME_CORRUPTED when they are damaged; nothing changes then.
EFI_STATUS RestoreUserDefaults();

}  // namespace forms
