// The event groups through which drivers have a question read again (REFRESH_ID).
#pragma once

#include "platform/uefi/types.h"

namespace forms {

// For every question on the handle's pages that names a group.
void RegisterRefreshEvents(EFI_HII_HANDLE handle);
void CloseRefreshEvents(EFI_HII_HANDLE handle);
void CloseAllRefreshEvents();

// Refreshes the questions whose groups have been signalled, and says whether there were any.
bool RunPendingRefreshes();

}  // namespace forms
