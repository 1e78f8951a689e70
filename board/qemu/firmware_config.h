// QEMU's firmware-configuration device, through which the host hands files to the guest.
#pragma once

#include <string_view>

#include "platform/uefi/pool.h"

namespace board {

// `name` is the one given to QEMU's -fw_cfg option.
Result<PoolBuffer> ReadHostFile(std::string_view name);

}  // namespace board
