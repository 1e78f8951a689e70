// The pages that the board wants placed otherwise than their forms' links would place them.
#pragma once

#include "forms/model/page.h"

namespace forms {

// Whether the page is one of the tabs of the top menu.
bool IsTabPage(const SETUP_PAGE& page);

// Lifts the tabs to the top level, and takes the pages that only hold others out of every list.
void ArrangeSetupPages();

}  // namespace forms
