#include "engine/boot/boot_menu_entries.h"

#include "engine/boot/launch.h"
#include "engine/boot/option_order.h"
#include "engine/hooks/hook_table.h"
#include "engine/legacy/bbs_priorities.h"
#include "engine/legacy/device_order.h"
#include "platform/protocols/boot_signals.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

struct MenuEntry {
  const BOOT_OPTION* option;
  size_t member;  // Of a legacy option's group.
};

size_t EntryCountOf(const BOOT_OPTION& option) {
  return option.IsLegacy() ? option.members.size() : 1;
}

std::vector<const BOOT_OPTION*> OptionsIn(EntryOrder order) {
  const LoadOptionList& list = BootOptions();
  std::vector<const BOOT_OPTION*> options;
  if (order == EntryOrder::kByRecord) {
    for (const BOOT_OPTION& record : list.records) options.push_back(&record);
  } else if (const OptionOrder image = CachedOrder(list); !image.empty()) {
    for (const uint16_t number : ResolvePlaceholders(list, image)) {
      options.push_back(list.Find(number));
    }
  }
  return options;
}

std::optional<MenuEntry> FindEntry(size_t index, EntryOrder order) {
  for (const BOOT_OPTION* option : OptionsIn(order)) {
    if (index < EntryCountOf(*option)) return MenuEntry{option, index};
    index -= EntryCountOf(*option);
  }
  return std::nullopt;
}

}  // namespace

uint16_t CountBootMenuEntries() {
  size_t count = 0;
  for (const BOOT_OPTION& option : BootOptions().records) count += EntryCountOf(option);
  return count;
}

std::optional<std::u16string> GetBootMenuEntryName(size_t index, EntryOrder order) {
  const std::optional<MenuEntry> entry = FindEntry(index, order);
  if (!entry || entry->option->IsHidden()) return std::nullopt;
  const BOOT_OPTION& option = *entry->option;
  return option.IsLegacy() ? option.members[entry->member].name : option.description;
}

bool IsBootMenuEntryDisabled(size_t index, EntryOrder order, EntryState state) {
  if (order == EntryOrder::kByPriority && CachedOrder(BootOptions()).empty()) return true;
  const std::optional<MenuEntry> entry = FindEntry(index, order);
  if (!entry) return false;
  return entry->option->IsLegacy() ? IsLegacyMemberDisabled(*entry->option, entry->member, state)
                                   : IsOptionDisabled(*entry->option, state);
}

bool IsOptionDisabled(const BOOT_OPTION& option, EntryState state) {
  if (state == EntryState::kStored) return !option.IsActive();
  return !IsListed(CachedOrder(BootOptions()), option.number);
}

bool IsLegacyMemberDisabled(const BOOT_OPTION& option, size_t member, EntryState state) {
  if (IsOptionDisabled(option, state) || member >= option.members.size()) return true;
  const std::optional<LegacyGroup> group =
      GroupOf(option, state == EntryState::kStored ? StoredDeviceOrder() : CachedDeviceOrder());
  return !group || !IsListed(group->entries, option.members[member].bbs_index);
}

EFI_STATUS BootMenuEntry(size_t index) {
  RunHook(HOOK_BOOT_MENU_LAUNCH);
  if (BootOptions().records.empty()) return EFI_NOT_FOUND;
  const std::optional<MenuEntry> entry = FindEntry(index, EntryOrder::kByRecord);
  if (!entry) return EFI_OUT_OF_RESOURCES;
  if (entry->option->IsLegacy() && Failed(PrioritizeLegacyMember(*entry->option, entry->member))) {
    return EFI_UNSUPPORTED;
  }
  const auto marker = InstalledProtocol::Install(nullptr, BOOT_MENU_LAUNCH_MARKER, nullptr);
  return LaunchAsBootCurrent(*entry->option);
}

}  // namespace engine
