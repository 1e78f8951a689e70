// Secure erase of NVMe namespaces, by Format NVM.
#pragma once

#include "gui/setup/secure_erase/erase_drive.h"

namespace setup {

// One drive for each active namespace. A controller that stops answering adds no further ones.
void AppendNvmeDrives(EraseDriveList& drives);

}  // namespace setup
