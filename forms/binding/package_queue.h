// Notes which package lists have changed their forms. The HII database tells us in the middle of
// another driver's work, at that driver's task priority, so nothing more is done there.
#pragma once

#include <vector>

#include "platform/base/status.h"
#include "platform/uefi/types.h"

namespace forms {

// All the notifications about one handle make one change: only the final state counts.
struct PackageChange {
  EFI_HII_HANDLE handle = nullptr;
  // The list was installed anew, so it is unrelated to an earlier one with the same handle.
  bool is_new_list = false;
};

EFI_STATUS RegisterPackageNotifications();
// Also drops what is queued.
void UnregisterPackageNotifications();

// Empties the queue; the oldest change comes first.
std::vector<PackageChange> TakePackageChanges();

}  // namespace forms
