// Saves or reloads a page together with the pages that its submenus lead to.
#pragma once

#include <cstdint>

#include "platform/base/status.h"

namespace forms {

// Stores the cached values of the tree's questions and nothing else. Every variable is tried; the
// result is the first error in writing a changed value.
EFI_STATUS SavePageTreeVariables(uint16_t page_id);

// Replaces the cached values of the tree's questions by the stored ones.
EFI_STATUS LoadPageTreeVariables(uint16_t page_id);

}  // namespace forms
