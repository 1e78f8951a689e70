// A second chance for a boot device whose image could not be loaded.
#pragma once

#include "platform/base/status.h"
#include "platform/uefi/device_path.h"

namespace forms {

// Has the device repaired when its driver asks for that, and succeeds when it is healthy
// afterwards. EFI_UNSUPPORTED when it stays unhealthy or no driver reports on it.
EFI_STATUS CheckBootDeviceHealth(const DevicePath& path);

}  // namespace forms
