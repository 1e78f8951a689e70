// Ties the compiled pages to the formsets that are installed, and parses every other formset.
#pragma once

#include "platform/base/status.h"

namespace forms {

// Fills PageList() and extends VariableList() and the value caches. From here on, changes of the
// forms packages are queued for ApplyPendingFormChanges(). A malformed package is skipped.
EFI_STATUS BindSetupPages();

// Closes the refresh events, drops the queue and goes back to the compiled lists.
void UnbindSetupPages();

}  // namespace forms
