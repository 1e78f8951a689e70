#include "engine/legacy/legacy_groups.h"

#include <algorithm>

#include "engine/boot/option_order.h"
#include "engine/legacy/device_names.h"
#include "engine/legacy/device_order.h"
#include "engine/legacy/legacy_bios.h"
#include "platform/base/first_error.h"
#include "platform/hii/strings.h"
#include "platform/variables/boot_variables.h"
#include "resources/strings/legacy.h"

namespace engine {
namespace {

// A legacy option of BootOrder with the group that it has taken, if any.
struct Pairing {
  BOOT_OPTION* option;
  std::optional<LegacyGroup> group;
};

// Several groups can have one type; an option then names its group's first device in a second path.
bool OptionMatchesLegacyGroup(const BOOT_OPTION& option, const LegacyGroup& group,
                              const BbsInfo& bbs) {
  if (group.entries.empty() || group.type != option.LegacyDeviceType()) return false;
  if (option.other_paths.empty()) return true;
  const std::optional<DevicePath> device = bbs.PathOf(BbsIndexOf(group.entries.front()));
  return !device || device == DevicePath::Parse(option.other_paths);
}

// BBS indices shift when devices come and go, so the list of paths has the last word.
bool IsLegacyDeviceDisabled(const BbsInfo& bbs, uint8_t bbs_index) {
  const std::optional<DevicePath> device = bbs.PathOf(bbs_index);
  if (!device) return true;
  const Bytes disabled = ReadVariableAlloc(kDisabledDevsVariable).ValueOr({});
  ByteSpan rest = disabled;
  while (const std::optional<DevicePath> listed = DevicePath::Parse(rest)) {
    if (listed == device) return true;
    rest = rest.subspan(listed->AsBytes().size());
  }
  return false;
}

void ReviewDisabledEntries(LegacyGroup& group, const BbsInfo& bbs) {
  for (uint16_t& entry : group.entries) {
    if (!IsDisabledEntry(entry)) continue;
    if (group.type == BBS_EMBED_NETWORK || !IsLegacyDeviceDisabled(bbs, BbsIndexOf(entry))) {
      entry = BbsIndexOf(entry);
    }
  }
  MoveToBack(group.entries, IsDisabledEntry);
}

// Nothing when an option's group could lie behind a damaged one.
std::optional<std::vector<Pairing>> PairOptions(const OptionOrder& order, ByteSpan image,
                                                const BbsInfo& bbs) {
  auto [free_groups, intact] = ParseLegacyGroups(image);
  std::vector<Pairing> pairings;
  for (const uint16_t number : order) {
    BOOT_OPTION* option = FindBootOption(number);
    if (!option || !option->IsLegacy()) continue;

    Pairing& pairing = pairings.emplace_back(Pairing{option});
    const auto match = std::find_if(free_groups.begin(), free_groups.end(), [&](const auto& group) {
      return OptionMatchesLegacyGroup(*option, group, bbs);
    });
    if (match != free_groups.end()) {
      pairing.group = std::move(*match);
      free_groups.erase(match);
    } else if (!intact) {
      return std::nullopt;
    }
  }
  return pairings;
}

std::vector<LEGACY_MEMBER> MembersOf(const LegacyGroup& group, const BbsInfo& bbs) {
  std::vector<LEGACY_MEMBER> members;
  for (const uint16_t entry : group.entries) {
    members.push_back({BbsIndexOf(entry), GetLegacyDeviceName(bbs, BbsIndexOf(entry))});
  }
  return members;
}

// Gives the options their members, and stores the groups that were taken.
EFI_STATUS ApplyPairings(std::vector<Pairing>& pairings, const BbsInfo& bbs) {
  Bytes image;
  for (auto& [option, group] : pairings) {
    option->without_group = !group;
    if (!group) continue;
    ReviewDisabledEntries(*group, bbs);
    option->members = MembersOf(*group, bbs);
    option->group_offset = image.size();
    WriteLegacyGroup(image, image.size(), *group);
  }
  const EFI_STATUS status = StoreDeviceOrder(image);
  if (Failed(status)) {
    for (auto& [option, group] : pairings) {
      if (group) option->group_offset = group->offset;
    }
  }
  return status;
}

EFI_STATUS PublishGroupCount() {
  const std::vector<BOOT_OPTION>& records = BootOptions().records;
  const uint16_t count = std::count_if(records.begin(), records.end(),
                                       [](const auto& option) { return !option.members.empty(); });
  RETURN_IF_FAILED(WriteVariable(kLegacyDevVariable, kVolatile, BytesOf(count)));
  return WriteVariable(kLegacyGroupVariable, kVolatile, BytesOf(uint16_t{0}));
}

}  // namespace

EFI_STATUS RebuildLegacyGroups() {
  const Result<BbsInfo> bbs = GetBbsInfo();
  if (!bbs) return EFI_SUCCESS;
  OptionOrder order = StoredOrder(BootOptions());
  const Bytes image = StoredDeviceOrder();
  if (order.empty() || image.empty()) return PublishGroupCount();

  std::optional<std::vector<Pairing>> pairings = PairOptions(order, image, *bbs);
  if (!pairings) return EFI_SUCCESS;

  FirstError result;
  result.Note(ApplyPairings(*pairings, *bbs));
  std::erase_if(order, [](uint16_t number) {
    const BOOT_OPTION* option = FindBootOption(number);
    return !option || option->without_group;
  });
  result.Note(StoreOrder(BootOptions(), order));
  result.Note(PublishGroupCount());
  return result.Status();
}

bool HasBootableLegacyDevice(const BOOT_OPTION& option) {
  const std::optional<LegacyGroup> group = GroupOf(option, CachedDeviceOrder());
  return group && !IsDisabledEntry(group->entries.front());
}

std::optional<std::u16string> GetLegacyGroupDeviceName(const BOOT_OPTION& option) {
  const std::optional<LegacyGroup> group = GroupOf(option, CachedDeviceOrder());
  if (!group) return std::nullopt;
  const uint16_t first = group->entries.front();
  if (IsDisabledEntry(first)) return GetLocalizedString(str::DisabledInBbsOrder);
  for (const LEGACY_MEMBER& member : option.members) {
    if (member.bbs_index == first) return member.name;
  }
  return option.description;
}

std::u16string GetBootOptionName(const BOOT_OPTION& option) {
  return GetLegacyGroupDeviceName(option).value_or(option.description);
}

}  // namespace engine
