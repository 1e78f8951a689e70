// Which of the advanced mode's form pages is open, and the ways from one to another.
#pragma once

#include <cstdint>
#include <string>

#include "gui/setup/pages/page_node.h"

namespace setup {

// Builds the page if need be and moves the focus into it. False when there is no such page; the
// open one then stays.
bool OpenFormPage(uint16_t page_id);
// The same, with the focus on the control that has this key pair.
bool OpenFormPageAt(uint16_t page_id, uint16_t key_group, uint16_t key_number);

// Opens the page above the open one. False on a top page.
bool OpenParentForm();

// Returns to the page that was open last under the tab of that top page.
void OpenMenuTab(uint16_t page_id);

// The titles that lead to the page, as its back row shows them.
std::u16string GetOpenPagePath(uint16_t page_id);

// Has the focus come back to this row when its page is returned to.
void RememberFocusedRow(const PageNode& row);

}  // namespace setup
