// The board's own settings pages. source/ defines them; this folder installs and serves them.
#pragma once

#include <string_view>

#include "platform/uefi/types.h"

namespace board {

// Gives each settings variable its factory value unless it is stored already, and keeps
// "StdDefaults" up to date with this firmware.
EFI_STATUS CreateSetupVariables();

// Puts the formset into the HII database, with the configuration access behind it.
EFI_STATUS InstallSetupForms();

// Null before the forms are installed.
EFI_HII_HANDLE SetupFormsHandle();

// Replaces a text that the form source marks as Runtime.
void SetFormText(EFI_STRING_ID id, std::u16string_view text);

}  // namespace board
