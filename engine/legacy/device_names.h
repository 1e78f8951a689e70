// The names under which legacy devices are listed.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "engine/legacy/legacy_bios.h"
#include "platform/uefi/device_path.h"

namespace engine {

// The device's own description, or else its attachment and type; a disk's size follows.
// At most 50 characters.
std::u16string GetLegacyDeviceName(const BbsInfo& bbs, size_t bbs_index);

// How a device is attached, by the last messaging node of its path that has a text.
std::optional<std::u16string> GetLegacyDeviceDescription(const DevicePath& path, size_t bbs_index,
                                                         std::span<const HDD_INFO> channels);

}  // namespace engine
