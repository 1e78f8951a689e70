// Follows drivers that add, replace or remove forms while the pages are bound.
#pragma once

#include "platform/base/status.h"
#include "platform/uefi/types.h"

namespace forms {

// Applies the queued package notifications and refresh events. The main loop calls it between
// turns, and nothing else may: it replaces controls that a callback in progress could be using.
void ApplyPendingFormChanges();

// Parses the handle's forms package as it is now. When the handle had one before, its forms keep
// their page ids and its stores their edits. EFI_NOT_FOUND when it has no well-formed package.
EFI_STATUS AddDynamicFormset(EFI_HII_HANDLE handle);

// The formset's pages and stores keep their places in the lists, but nothing uses them any more.
void RemoveDynamicFormset(EFI_HII_HANDLE handle);

}  // namespace forms
