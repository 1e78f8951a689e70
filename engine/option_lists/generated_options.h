// The options of the controls whose choices are known only at run time. Each function takes a copy
// of the form's template control and replaces its options.
#pragma once

#include <cstddef>

#include "forms/model/control.h"

namespace engine {

// One option for each row of the language table.
void BuildLanguageOptions(forms::SETUP_CONTROL& control);

// One option for each record that is not hidden, then "Disabled". The record at `default_position`
// is the control's default.
void BuildBootOptionChoices(forms::SETUP_CONTROL& control, size_t default_position);
void BuildDriverOptionChoices(forms::SETUP_CONTROL& control, size_t default_position);

// The same for the devices of BootOverrideOption(). The control's storage offset, which must count
// from the group's first entry, is moved to where that group stands.
void BuildLegacyDeviceChoices(forms::SETUP_CONTROL& control, size_t default_position);

// A string of `package` that holds the record's present name. Repeated calls reuse the string.
EFI_STRING_ID GetBootOptionNameString(EFI_HII_HANDLE package, size_t record_index);
EFI_STRING_ID GetDriverOptionNameString(EFI_HII_HANDLE package, size_t record_index);

}  // namespace engine
