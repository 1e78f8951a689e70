// Pairs each legacy boot option with a group of devices, and answers questions about that group.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/boot/option_records.h"
#include "platform/base/status.h"

namespace engine {

// Rewrites LegacyDevOrder in the order of BootOrder, and drops legacy options without a group
// from BootOrder. Does nothing without the compatibility module.
EFI_STATUS RebuildLegacyGroups();

// False when the option's group is missing or its first device is disabled.
bool HasBootableLegacyDevice(const BOOT_OPTION& option);

// The name of the group's first device as it is being edited; nothing without a valid group.
std::optional<std::u16string> GetLegacyGroupDeviceName(const BOOT_OPTION& option);
// That name for a legacy option that has one, else the description.
std::u16string GetBootOptionName(const BOOT_OPTION& option);

}  // namespace engine
