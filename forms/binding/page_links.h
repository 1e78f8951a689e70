// Joins the pages of all formsets into one tree.
#pragma once

#include <cstdint>

namespace forms {

// Fills the root page, hangs other drivers' formsets below DynamicRootPage(), and resolves the
// REFs that lead into other formsets. To be run whenever formsets have come or gone.
void LinkPages();

// The page that holds the list of formsets, or the root page when there is none.
uint16_t DynamicRootPage();

}  // namespace forms
