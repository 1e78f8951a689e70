// The tree map: the board's pages and their controls as rows of a tree, from which the user picks
// favourites.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/model/page.h"
#include "gui/setup/pages/page_node.h"
#include "platform/variables/favorites_variables.h"

namespace setup {

inline constexpr uint16_t kFavoritesForm = 10003;

// The top pages that have a tree, in the order of their tabs.
std::vector<const forms::SETUP_PAGE*> ListTreeMapPages();

using TreeRowHandler = void (*)(const QuorletEntry& chosen);

// Adds a row for each usable control of the page to a vertical list, and those of its subpages
// below their submenus.
void AddControlTreeRows(PageNode& list, const forms::SETUP_PAGE& page, TreeRowHandler on_chosen);

}  // namespace setup
