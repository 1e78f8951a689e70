// `SATA_DEVICE_LIST_PROTOCOL` over the modelled drives: they identify themselves and take the
// security commands of an erase.
#pragma once

#include <span>

#include "board/drives/sata_drives.h"
#include "platform/uefi/device_path.h"

namespace board {

// On a new handle. The drives and the path must stay for good.
EFI_STATUS PublishDeviceList(std::span<SataDrive> drives, const DevicePath& controller_path);

}  // namespace board
