// The nodes that show the engine's pages in the advanced mode's form area. A page is built when it
// is first needed, and starts out hidden.
#pragma once

#include <cstdint>

#include "forms/model/page.h"
#include "gui/setup/pages/page_node.h"

namespace setup {

// False for the pages that only hold the tabs or questions, and are never shown.
bool HasFormPage(const forms::SETUP_PAGE& page);

// Null for a page that has not been built.
PageNode* FindFormNode(uint16_t page_id);
// Builds the page unless it is there. Null for one that is not bound, or never shown.
PageNode* BuildFormPageNodes(uint16_t page_id);
void RetireFormPage(uint16_t page_id);
void HideFormPages();

// Shows a row's help in the help box; for RegisterRowFocusHandler.
void OnControlRowFocus(const ItemRecord& row, bool leaving);
// What the help box says while no row has the focus.
void ShowFormHelp();

}  // namespace setup
