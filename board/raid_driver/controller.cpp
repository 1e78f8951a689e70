/*
 * Holds the fixed table of disks and keeps the volumes in one variable. Nothing is cached:
 * FreePorts and the changes to the table read the variable anew, so they see the last successful
 * write. AddVolume checks a volume against the free ports and its level before it stores it, and
 * DeleteVolume frees the ports by blanking the slot.
 */
#include "board/raid_driver/controller.h"

#include <algorithm>
#include <bit>
#include <bitset>

#include "board/variables.h"

namespace board::raid {
namespace {

using Ports = std::bitset<kRaidPortCount>;

constexpr std::optional<Disk> kDisks[kRaidPortCount] = {
    Disk{u"TAVO HD 2000", u"HD20A117", 2000, u"SATA"},
    Disk{u"TAVO HD 2000", u"HD20A342", 2000, u"SATA"},
    Disk{u"TAVO HD 3000", u"HD30C905", 3000, u"SATA"},
    std::nullopt,
    Disk{u"TAVO NV 512", u"NV05K261", 512, u"PCIe"},
    Disk{u"TAVO NV 512", u"NV05K478", 512, u"PCIe"},
};

bool SuitsLevel(RaidLevel level, size_t disks) {
  switch (level) {
    case RaidLevel::kRaid0: return disks >= 2;
    case RaidLevel::kRaid1: return disks == 2;
    case RaidLevel::kRaid5: return disks >= 3;
    case RaidLevel::kRaid10: return disks == 4;
  }
  // Reached by a level outside the enumeration, which a caller can make by casting a form's byte;
  // AddVolume then refuses it.
  return false;
}

EFI_STATUS WriteVolumes(const VolumeTable& volumes) {
  return WriteVariable(kRaidVolumesVariable, kStored, BytesOf(volumes));
}

}  // namespace

// Each member counts only as much as the smallest one. Disks of 2000, 2000 and 3000 give 6000 as
// RAID 0 and 4000 as RAID 5, where one disk's worth goes to parity; mirrored levels give half of
// the sum.
uint32_t Volume::Gigabytes() const {
  const Ports members{member_ports};
  uint32_t smallest = UINT32_MAX;
  for (size_t port = 0; port < kRaidPortCount; ++port) {
    if (members[port] && kDisks[port]) smallest = std::min(smallest, kDisks[port]->gigabytes);
  }
  const size_t disks = std::popcount(member_ports);
  switch (level) {
    case RaidLevel::kRaid0: return smallest * disks;
    case RaidLevel::kRaid5: return smallest * (disks - 1);
    default: return smallest * disks / 2;
  }
}

const std::optional<Disk>& DiskOnPort(size_t port) { return kDisks[port]; }

// With no volumes the table gives 0x37, since port 3 is empty; a volume on ports 0 and 1 leaves
// 0x34.
uint8_t FreePorts() {
  Ports free;
  for (size_t port = 0; port < kRaidPortCount; ++port) free[port] = kDisks[port].has_value();
  for (const Volume& volume : ReadVolumes()) free &= ~Ports{volume.member_ports};
  return free.to_ullong();
}

VolumeTable ReadVolumes() { return ReadVariable<VolumeTable>(kRaidVolumesVariable).ValueOr({}); }

EFI_STATUS AddVolume(const Volume& volume) {
  // An empty selection passes the first test but suits no level, so a stored volume has at least
  // one member, which Exists relies on.
  if ((volume.member_ports & ~FreePorts()) != 0 ||
      !SuitsLevel(volume.level, std::popcount(volume.member_ports))) {
    return EFI_INVALID_PARAMETER;
  }
  VolumeTable volumes = ReadVolumes();
  const auto place = std::ranges::find(volumes, false, &Volume::Exists);
  if (place == volumes.end()) return EFI_OUT_OF_RESOURCES;
  *place = volume;
  return WriteVolumes(volumes);
}

// The other volumes keep their indexes, and the gap is the first place that AddVolume may fill.
// The index must be below kRaidVolumeCount.
EFI_STATUS DeleteVolume(size_t index) {
  VolumeTable volumes = ReadVolumes();
  volumes[index] = {};
  return WriteVolumes(volumes);
}

}  // namespace board::raid
