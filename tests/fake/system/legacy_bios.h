// A compatibility support module: a BBS table, and a boot that only notes what it was asked for.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/legacy_bios.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"

namespace fake {

class LegacyBios : public Device {
 public:
  using Device::Device;
  void PowerOn() override;

  // Appends an entry to the table. Without a path the device has no handle.
  void AddDevice(uint16_t type, std::string_view description,
                 std::optional<DevicePath> path = std::nullopt);

  // The priorities of all devices at each boot attempt since power-on.
  const std::vector<std::vector<uint16_t>>& attempts() const { return attempts_; }
  void set_boot_status(EFI_STATUS status) { boot_status_ = status; }

  // The path of a boot option for a type of device.
  static DevicePath OptionPath(uint16_t type);

 private:
  EFI_STATUS LegacyBoot(const EFI_DEVICE_PATH_PROTOCOL* option, uint32_t size, void* options);
  EFI_STATUS GetBbsInfo(uint16_t* channel_count, HDD_INFO** channels, uint16_t* device_count,
                        BBS_TABLE** devices);
  void ResetEntry(size_t index);

  Interface<EFI_LEGACY_BIOS_PROTOCOL> protocol_{this};
  std::vector<BBS_TABLE> table_;
  std::vector<std::optional<DevicePath>> paths_;
  std::vector<std::vector<uint16_t>> attempts_;
  EFI_STATUS boot_status_ = EFI_DEVICE_ERROR;
};

}  // namespace fake
