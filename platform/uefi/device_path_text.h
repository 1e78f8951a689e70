// A short name for a device that has no better one, such as "PCI(14|0)\USB(3,0)\".
#pragma once

#include <optional>
#include <string>

#include "platform/uefi/device_path.h"

// At most 511 characters. Nothing when a node is too short for its kind.
std::optional<std::u16string> DevicePathToDisplayText(const DevicePath& path);
