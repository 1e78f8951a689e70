// The board's changes to the tree of setup pages.
#pragma once

namespace engine {

// Moves the pages of the main menu to the top level, and keeps a few others out of page lists.
void ArrangeSetupPages();

}  // namespace engine
