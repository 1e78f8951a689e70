// The rows of a form: a prompt and a value widget for each of the engine's controls, and one such
// row for each entry of a special list.
#pragma once

#include <cstdint>

#include "forms/model/page.h"
#include "gui/setup/pages/page_node.h"

namespace setup {

// Adds the rows of the page to a node of type kFormContent.
void AppendControlRows(PageNode& list, const forms::SETUP_PAGE& page);

// Adds one row. `form_id` is that of the control's form, which decides about small print and
// readouts.
PageNode& BuildControlRow(PageNode& list, const forms::SETUP_CONTROL& control, uint16_t form_id);

// Expands the special lists of a node of type kForm anew. While the lists keep their entries, the
// rows and the focus stay; otherwise the rows are replaced, and the result is true.
bool RebuildSpecialRows(PageNode& form);

// `handler` hears when the focus enters or leaves a row.
using RowFocusHandler = void (*)(const ItemRecord& row, bool leaving);
void RegisterRowFocusHandler(RowFocusHandler handler);

}  // namespace setup
