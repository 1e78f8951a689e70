// Keeps nodes in line with the data behind them. These raise pending levels; the caller applies
// them.
#pragma once

#include "gui/setup/pages/page_node.h"

namespace setup {

// Every node fetches its text, its options and its state again.
void RefreshNodeTexts(PageNode& tree);

// The same for the rows of the engine's controls alone.
void RefreshFormRows(PageNode& form);

// One tick of the page timer: reads again the values whose period is up. Only what has changed is
// raised, so that an open list or a half-typed text is not disturbed. True when anything was due.
bool RefreshControlTimers(PageNode& form);

}  // namespace setup
