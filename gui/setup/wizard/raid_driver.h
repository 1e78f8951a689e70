// The commands that the RAID wizard gives the chipset's RAID driver. Without that driver there are
// no disks and no volumes.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/protocols/raid_configuration.h"

namespace setup {

enum class RaidPortMode : uint8_t { kPcie, kSata };

struct RaidDisk {
  size_t port = 0;
  std::u16string description;  // Two lines.
};

struct RaidVolume {
  std::u16string name;
  std::u16string level;
  std::u16string size;
  std::u16string status;
  std::vector<RaidDisk> members;
};

// In the order of their ports.
std::vector<RaidDisk> ListRaidDisks(RaidPortMode mode);
std::vector<size_t> ListRaidVolumes();
RaidVolume DescribeRaidVolume(size_t index);

size_t FewestDisksFor(RaidLevel level);
// Those of `disks` that a volume takes: all for RAID 0, else the first as many as it needs.
std::vector<RaidDisk> PickRaidDisks(RaidLevel level, std::vector<RaidDisk> disks);

// Makes a volume of exactly these disks, or none at all, and gives its index.
Result<size_t> CreateRaidVolume(RaidLevel level, std::span<const RaidDisk> disks);

}  // namespace setup
