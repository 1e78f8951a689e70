#include "engine/legacy/bbs_priorities.h"

#include "engine/boot/option_order.h"
#include "engine/legacy/device_order.h"
#include "engine/legacy/legacy_bios.h"

namespace engine {
namespace {

void ForgetPriorities(const BbsInfo& bbs) {
  for (BBS_TABLE& device : bbs.devices) {
    if (device.BootPriority < BBS_DO_NOT_BOOT_FROM) device.BootPriority = BBS_UNPRIORITIZED_ENTRY;
  }
}

// Bars the disabled devices, and returns the enabled ones in the order in which they should boot.
std::vector<BBS_TABLE*> RankDevices(const BbsInfo& bbs, std::span<const uint16_t> order) {
  const Bytes image = StoredDeviceOrder();
  std::vector<BBS_TABLE*> ranking;
  for (const uint16_t number : order) {
    const BOOT_OPTION* option = FindBootOption(number);
    const std::optional<LegacyGroup> group = option ? GroupOf(*option, image) : std::nullopt;
    if (!group) continue;

    for (const LEGACY_MEMBER& member : option->members) {
      BBS_TABLE* device = bbs.Device(member.bbs_index);
      if (device && !IsListed(group->entries, member.bbs_index)) {
        device->BootPriority = BBS_DO_NOT_BOOT_FROM;
      }
    }
    for (const uint16_t entry : group->entries) {
      if (!IsDisabledEntry(entry) && bbs.Device(entry)) ranking.push_back(bbs.Device(entry));
    }
  }
  return ranking;
}

}  // namespace

EFI_STATUS SetBbsPrioritiesForBoot(std::span<const uint16_t> order) {
  const Result<BbsInfo> bbs = GetBbsInfo();
  if (!bbs) return bbs.Status();
  ForgetPriorities(*bbs);

  uint16_t next = 0;
  for (BBS_TABLE* device : RankDevices(*bbs, order)) {
    if (device->BootPriority != 0 && device->BootPriority != BBS_DO_NOT_BOOT_FROM) {
      device->BootPriority = next++;
    }
  }
  return EFI_SUCCESS;
}

EFI_STATUS PrioritizeLegacyMember(const BOOT_OPTION& option, size_t member) {
  const Result<BbsInfo> bbs = GetBbsInfo();
  if (!bbs) return bbs.Status();
  if (member >= option.members.size()) return EFI_INVALID_PARAMETER;
  BBS_TABLE* chosen = bbs->Device(option.members[member].bbs_index);
  if (!chosen) return EFI_NOT_FOUND;
  ForgetPriorities(*bbs);

  uint16_t next = 0;
  chosen->BootPriority = next++;
  for (BBS_TABLE* device : RankDevices(*bbs, StoredOrder(BootOptions()))) {
    if (device->BootPriority == BBS_UNPRIORITIZED_ENTRY) device->BootPriority = next++;
  }
  return EFI_SUCCESS;
}

}  // namespace engine
