// Lets a driver, while the browser is calling it, read and change the cached value of its store.
#pragma once

#include <cstddef>

#include "platform/base/guid.h"
#include "platform/base/status.h"

namespace forms {

// `results` holds, or receives, the part of a configuration string after its header; `size` counts
// its bytes. Without a GUID the store is that of the question or request being served.
EFI_STATUS BrowserCallback(size_t* size, char16_t* results, bool retrieve,
                           const EFI_GUID* store_guid, const char16_t* store_name);

}  // namespace forms
