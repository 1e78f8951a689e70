// Builds the manufacturing and standard default caches: stored values, overlaid with the controls'
// defaults, overlaid with the platform's defaults stores.
#pragma once

#include <cstddef>
#include <cstdint>

#include "forms/model/page.h"
#include "platform/base/bytes.h"
#include "platform/base/status.h"

namespace forms {

// Rebuilds both caches from the bound pages, with the default boot, driver and legacy orders.
EFI_STATUS PrepareDefaultCaches();

// Brings the defaults of a page that was added at run time into the caches, which must have been
// extended. A variable from `previous_variable_count` on that has no stored value also takes them
// as its current value.
void LoadPageDefaults(const SETUP_PAGE& page, size_t previous_variable_count);

}  // namespace forms
