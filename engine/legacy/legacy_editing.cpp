#include "engine/legacy/legacy_editing.h"

#include <algorithm>

#include "engine/boot/option_order.h"
#include "engine/legacy/device_order.h"
#include "engine/legacy/legacy_bios.h"
#include "forms/model/variable.h"
#include "forms/values/value_fields.h"
#include "platform/base/byte_writer.h"
#include "platform/base/instance.h"
#include "platform/protocols/boot_signals.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/boot_variables.h"

namespace engine {
namespace {

// Kept by number, since records move when an option is deleted.
struct BootOverride {
  std::optional<uint16_t> number;
};

bool StartsWithUsbDevice(const LegacyGroup& group, const BbsInfo& bbs) {
  if (group.entries.empty()) return false;
  const std::optional<DevicePath> path = bbs.PathOf(BbsIndexOf(group.entries.front()));
  return path && (path->Contains(NodeKind::kUsb) || path->Contains(NodeKind::kUsbClass) ||
                  path->Contains(NodeKind::kUsbWwid));
}

// USB disks and internal disks have one type, but groups of their own.
bool IsSameKindOfGroup(const LegacyGroup& a, const LegacyGroup& b, const BbsInfo& bbs) {
  return a.type == b.type &&
         (a.type != BBS_HARDDISK || StartsWithUsbDevice(a, bbs) == StartsWithUsbDevice(b, bbs));
}

bool IsDefaultGroupOf(const BOOT_OPTION& option, const LegacyGroup& group) {
  return group.type == option.LegacyDeviceType() && group.entries.size() == option.members.size() &&
         IsListed(group.entries, option.members.front().bbs_index);
}

void SignalIfChanged(ByteSpan image) {
  const Bytes stored = StoredDeviceOrder();
  if (!stored.empty() && !SameBytes(stored, image)) SignalProtocolGuid(BOOT_ORDER_CHANGED_SIGNAL);
}

// Puts the option's disabled devices in the places of the placeholders, and lists their paths.
void NameDisabledDevices(const BOOT_OPTION& option, const BbsInfo& bbs, LegacyGroup& group,
                         ByteWriter& paths) {
  auto place = group.entries.begin();
  for (const LEGACY_MEMBER& member : option.members) {
    if (IsListed(group.entries, member.bbs_index)) continue;
    place = std::find_if(place, group.entries.end(), IsDisabledEntry);
    if (place == group.entries.end()) return;
    *place++ = member.bbs_index | kDisabledEntryMark;
    if (const auto path = bbs.PathOf(member.bbs_index)) paths.Append(path->AsBytes());
  }
}

}  // namespace

const BOOT_OPTION* BootOverrideOption() {
  const std::optional<uint16_t> number = Instance<BootOverride>().number;
  return number ? FindBootOption(*number) : nullptr;
}

void SelectLegacyBootOverride(size_t n) {
  for (const BOOT_OPTION& option : BootOptions().records) {
    if (!option.IsLegacy() || option.IsHidden()) continue;
    if (n-- == 0) {
      Instance<BootOverride>().number = option.number;
      return;
    }
  }
}

void PublishLegacyMemberCount() {
  if (const BOOT_OPTION* option = BootOverrideOption()) {
    const uint16_t count = option->members.size();
    forms::SetValueField(forms::kLegacyMemberCountIndex, 0, BytesOf(count));
  }
}

Bytes ChangeLegacyOrderEntry(uint16_t value, size_t offset) {
  Bytes image = CachedDeviceOrder();
  const BOOT_OPTION* option = BootOverrideOption();
  std::optional<LegacyGroup> group = option ? GroupOf(*option, image) : std::nullopt;
  if (!group || offset < group->offset + LegacyGroup::kHeaderSize) return image;

  const size_t position = (offset - group->offset - LegacyGroup::kHeaderSize) / sizeof(uint16_t);
  ChangeOrderEntry(group->entries, position, value, BootDisabledNumber());
  WriteLegacyGroup(image, group->offset, *group);
  return image;
}

Bytes BuildDefaultLegacyDevOrder(ByteSpan stored_default) {
  const Result<BbsInfo> bbs = GetBbsInfo();
  const Bytes current = StoredDeviceOrder();
  const LegacyGroupList defaults = ParseLegacyGroups(stored_default);
  if (!bbs || current.size() != stored_default.size() || !defaults.intact) return {};

  Bytes image;
  for (const LegacyGroup& group : ParseLegacyGroups(current).groups) {
    const auto match =
        std::find_if(defaults.groups.begin(), defaults.groups.end(),
                     [&](const auto& other) { return IsSameKindOfGroup(group, other, *bbs); });
    if (match != defaults.groups.end()) WriteLegacyGroup(image, image.size(), *match);
  }
  return image.size() == stored_default.size() ? image : ToVector(stored_default);
}

// Groups are replaced where they stand, so that the options' offsets hold for the stored image too.
void MergeDefaultLegacyDevOrder(Bytes& cached_image, ByteSpan default_image) {
  LegacyGroupList defaults = ParseLegacyGroups(default_image);
  if (!GetBbsInfo() || !defaults.intact) return;

  for (const BOOT_OPTION& option : BootOptions().records) {
    if (!GroupOf(option, cached_image)) continue;
    const auto match =
        std::find_if(defaults.groups.begin(), defaults.groups.end(),
                     [&](const auto& group) { return IsDefaultGroupOf(option, group); });
    if (match == defaults.groups.end()) continue;
    std::replace_if(match->entries.begin(), match->entries.end(), IsDisabledEntry,
                    BootDisabledNumber());
    WriteLegacyGroup(cached_image, option.group_offset, *match);
  }
  SignalIfChanged(cached_image);
}

EFI_STATUS SaveLegacyDevOrder(Bytes& cached_image) {
  const Result<BbsInfo> bbs = GetBbsInfo();
  if (!bbs) return EFI_SUCCESS;

  Bytes rearranged;
  Bytes to_store;
  ByteWriter disabled_paths;
  std::vector<std::pair<BOOT_OPTION*, size_t>> new_offsets;
  for (const uint16_t number : StoredOrder(BootOptions())) {
    BOOT_OPTION* option = FindBootOption(number);
    if (!option || option->members.empty()) continue;
    std::optional<LegacyGroup> group = GroupOf(*option, cached_image);
    if (!group) return EFI_COMPROMISED_DATA;

    const size_t offset = to_store.size();
    new_offsets.emplace_back(option, offset);
    WriteLegacyGroup(rearranged, offset, *group);
    NameDisabledDevices(*option, *bbs, *group, disabled_paths);
    WriteLegacyGroup(to_store, offset, *group);
  }
  if (to_store.empty()) return EFI_SUCCESS;

  SignalIfChanged(to_store);
  RETURN_IF_FAILED(StoreDeviceOrder(to_store));
  cached_image = std::move(rearranged);
  for (const auto& [option, offset] : new_offsets) option->group_offset = offset;
  return UpdateVariable(kDisabledDevsVariable, kStored, disabled_paths.View());
}

}  // namespace engine
