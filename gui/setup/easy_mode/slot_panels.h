// The easy mode's two cards that say what is in the memory slots and on the storage ports.

#pragma once

#include "gui/setup/pages/page_node.h"

namespace setup {

void AppendMemoryPanel(PageNode& page);
// In RAID mode the controller hides its ports, and the card lists none.
void AppendStoragePanel(PageNode& page);

}  // namespace setup
