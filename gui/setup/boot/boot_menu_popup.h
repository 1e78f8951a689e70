// Booting one entry of the boot menu without leaving setup.

#pragma once

#include <cstddef>

namespace setup {

// Offers the enabled entries, or says that there are none.
void OpenBootMenuPopup();

// Shows the open form again when the entry gives control back.
void LaunchBootMenuEntry(size_t entry);

}  // namespace setup
