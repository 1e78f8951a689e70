// Deleting an option from a setup page. The option leaves the pages at once; its variable goes
// with the next save, and discarding the edits brings it back.
#pragma once

#include <cstdint>

#include "platform/base/status.h"

namespace engine {

// Both tell the user when they are done. Legacy options cannot be deleted: EFI_UNSUPPORTED.
EFI_STATUS DeleteBootOption(uint16_t number);
EFI_STATUS DeleteDriverOption(uint16_t number);

}  // namespace engine
