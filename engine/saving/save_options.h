// Saving the boot or driver options: which are deleted, which are active, and their order.
#pragma once

#include "engine/boot/option_records.h"
#include "platform/base/status.h"

namespace engine {

// Makes the option variables and the stored order agree with the order's image in the value cache.
EFI_STATUS SaveOptions(LoadOptionList& list);

}  // namespace engine
