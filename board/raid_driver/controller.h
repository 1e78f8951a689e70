// The modelled RAID controller: the disks on its ports, and the volumes made of them. The volumes
// are kept over a restart.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/protocols/raid_configuration.h"

namespace board::raid {

struct Disk {
  std::u16string_view model;
  std::u16string_view serial;
  uint32_t gigabytes = 0;
  std::u16string_view port_type;
};

struct Volume {
  bool Exists() const { return member_ports != 0; }
  uint32_t Gigabytes() const;

  RaidLevel level = RaidLevel::kRaid0;
  uint8_t member_ports = 0;  // A bitmap.
};

using VolumeTable = std::array<Volume, kRaidVolumeCount>;

const std::optional<Disk>& DiskOnPort(size_t port);
// The bitmap of the ports whose disks belong to no volume.
uint8_t FreePorts();

VolumeTable ReadVolumes();
// Refuses disks that are not free, and a number of them that does not suit the level.
EFI_STATUS AddVolume(const Volume& volume);
EFI_STATUS DeleteVolume(size_t index);

}  // namespace board::raid
