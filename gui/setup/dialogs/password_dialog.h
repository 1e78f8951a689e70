// The dialog of a PASSWORD question: the current password, if there is one, and the new one twice.
#pragma once

#include "forms/model/control.h"

namespace setup {

// Returns once the password is changed or the user has given up.
void RunPasswordDialog(const forms::SETUP_CONTROL& row_control);

}  // namespace setup
