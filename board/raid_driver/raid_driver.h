// A model of the chipset's RAID driver: a form over its store, and the answers that the setup's
// RAID wizard expects.
#pragma once

#include "platform/base/status.h"

namespace board {

// Like the real one, it starts only when the stored SATA mode is RAID.
EFI_STATUS InstallRaidDriver();

}  // namespace board
