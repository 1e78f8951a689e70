// Puts a tree of nodes in front of all others and gives it the keys.
#pragma once

#include "gui/setup/pages/page_node.h"

namespace setup {

// Makes the tree's widgets if need be, and carries out its pending updates. The focus goes to
// `focus` when that can take it, else it stays or goes to the first node that can. The tree's root
// then hears the page timer once a second. Does nothing for a null tree.
void ShowPage(PageNode* tree, const PageNode* focus = nullptr);

// Null before the first page, and once the page that was shown has been destroyed.
PageNode* CurrentPage();

// The innermost node of the current page that holds the focus, or null.
PageNode* FocusedNode();

// Has every page that was ever shown, and still exists, fetch its texts again.
void RefreshPersistentTexts();

// `observer` runs after each change of page; the floating input panel follows the pages so.
void RegisterPageObserver(void (*observer)(PageNode& page));

}  // namespace setup
