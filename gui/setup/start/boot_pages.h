// The two pages behind the start page's tiles: one orders the boot options, one boots an entry.

#pragma once

namespace setup {

// Both read their lists anew.
void ShowBootPage();
void ShowBbsPage();

}  // namespace setup
