// The compatibility support module and its table of legacy boot devices.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "platform/base/result.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/legacy_bios.h"

namespace engine {

Result<EFI_LEGACY_BIOS_PROTOCOL*> LocateLegacyBios();

// Views of the module's own tables: a priority written here is the one it boots by.
struct BbsInfo {
  // Null, or nothing, for an index outside the table.
  BBS_TABLE* Device(size_t bbs_index) const;
  std::optional<DevicePath> PathOf(size_t bbs_index) const;

  std::span<BBS_TABLE> devices;
  std::span<const HDD_INFO> channels;
};
Result<BbsInfo> GetBbsInfo();

// Boots the device, or without one whatever the module's own priorities say.
EFI_STATUS LegacyBoot(const DevicePath* path = nullptr);

// Tries the further devices of the current option's group once its first has given up.
void RetryLegacyGroupBoot();

}  // namespace engine
