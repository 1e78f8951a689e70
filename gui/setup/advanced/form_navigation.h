// Which of the advanced mode's form pages is open, and the ways from one to another.
#pragma once

#include <cstdint>

#include "gui/setup/pages/page_node.h"

namespace setup {

// Builds the page if need be and moves the focus into it. False when there is no such page; the
// open one then stays.
bool OpenFormPage(uint16_t page_id);
// The same, with the focus on the control that has this key pair.
bool OpenFormPageAt(uint16_t page_id, uint16_t key_group, uint16_t key_number);

// Opens the page above the open one. False on a top page.
bool OpenParentForm();

// Shows a child of FormArea() that is no form of the engine, under the tab of `form_id`.
void OpenTabPage(PageNode& page, uint16_t form_id);
// Like OpenFormPage, but that tab stays the chosen one, paths begin here, and the way back leads to
// the tab's page.
bool OpenFormPageFromTab(uint16_t page_id, uint16_t tab_form_id);

void FocusMenuTab(uint16_t form_id);
void HideFormPages();

}  // namespace setup
