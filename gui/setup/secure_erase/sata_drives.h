// Secure erase of SATA drives, by the ATA security feature set.
#pragma once

#include "gui/setup/secure_erase/erase_drive.h"

namespace setup {

// Leaves out rotating disks, and drives that do not answer.
void AppendSataDrives(EraseDriveList& drives);

}  // namespace setup
