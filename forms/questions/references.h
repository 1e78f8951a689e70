// Where a REF leads when its target may lie in another formset.
#pragma once

#include "forms/model/page.h"

namespace forms {

// Sets the destination and target question of a REF on `page`; other controls are left alone. A
// page that is named by its formset's GUID also becomes a child of `page`.
void ResolveRefTarget(const SETUP_PAGE& page, SETUP_CONTROL& control);

}  // namespace forms
