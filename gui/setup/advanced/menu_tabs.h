// The advanced mode's tabs, one for each top page of the engine.
#pragma once

#include <cstdint>

#include "gui/setup/pages/page_node.h"

namespace setup {

// Makes the row agree with the pages that are bound. Each tab's item holds the id of its page.
void UpdateMenuTabs();

// The tab of the top page above this one, or null.
PageNode* FindMenuTab(uint16_t page_id);

}  // namespace setup
