// What choosing a special item does: booting, launching a file, a GUI action, or preparing the page
// that the item leads to.
#pragma once

#include "forms/model/control.h"

namespace setup {

// True when that was all, and the control's destination is not to be opened. A driver-health line
// can be given a destination here.
bool ActivateEngineControl(forms::SETUP_CONTROL& control);

}  // namespace setup
