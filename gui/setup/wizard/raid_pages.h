// The pages that the RAID wizard shows over itself. Each waits until it is closed.
#pragma once

#include <span>

#include "gui/setup/pages/page_node.h"
#include "gui/setup/wizard/raid_driver.h"

namespace setup {

// Two disks to a line, from the top left of `parent`.
void AppendDiskRows(PageNode& parent, std::span<const RaidDisk> disks);

// Asks twice whether the data on these disks may be destroyed.
bool ConfirmRaidCreation(std::span<const RaidDisk> disks);

// Describes the new volume and announces the restart.
void ShowRaidResult(const RaidVolume& volume);

// Lists the volumes, with the details and disks of the chosen one.
void ShowRaidVolumeInfo();

}  // namespace setup
