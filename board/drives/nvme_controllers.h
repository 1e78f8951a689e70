// The board's NVMe controllers are QEMU's, under the stock firmware's driver.
#pragma once

#include "platform/base/status.h"

namespace board {

// Puts `NVME_CONTROLLER_PROTOCOL` on each of them.
EFI_STATUS MarkNvmeControllers();

}  // namespace board
