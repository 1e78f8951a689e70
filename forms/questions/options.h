// The choices of a ONE_OF, ORDERED_LIST or CHECKBOX.
#pragma once

#include "forms/model/control.h"

namespace forms {

// The control's generated options when it has them, else those that are not suppressed at present.
// A CHECKBOX has "Disabled" and "Enabled".
OptionList GetOptionList(const SETUP_CONTROL& control);

}  // namespace forms
