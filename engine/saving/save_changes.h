// Writing the edited values to storage.
#pragma once

#include "platform/base/status.h"

namespace engine {

// Tries every variable and returns the first error in writing a changed one. EFI_ABORTED when a
// form refuses to be submitted: the user has been told why, and nothing is written.
EFI_STATUS SaveChanges();

}  // namespace engine
