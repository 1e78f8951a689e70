// The setup driver as a whole.
#pragma once

#include "platform/uefi/types.h"

namespace driver {

// Connects the folders to each other and starts the engine. After a failure nothing stays
// installed.
EFI_STATUS Main(EFI_HANDLE image);

}  // namespace driver
