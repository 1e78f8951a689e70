#include "gui/setup/saving/order_changes.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/boot/option_order.h"
#include "engine/boot/option_records.h"
#include "engine/legacy/device_order.h"
#include "engine/legacy/legacy_bios.h"
#include "engine/legacy/legacy_groups.h"
#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "gui/setup/bridge/list_entries.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/saving/setting_texts.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "platform/text/color_escape.h"
#include "resources/strings/common.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

using engine::BOOT_OPTION;
using engine::LoadOptionList;

LoadOptionList* OptionsOrderedBy(const forms::SETUP_CONTROL& control) {
  if (control.type != forms::CONTROL_TYPE_ONE_OF || !IsListTemplate(control)) return nullptr;
  switch (control.variable_index) {
    case forms::kBootOrderIndex: return &engine::BootOptions();
    case forms::kDriverOrderIndex: return &engine::DriverOptions();
    default: return nullptr;
  }
}

OptionOrder ImageIn(const forms::ValueCache& values, uint32_t index) {
  return index < values.size() ? ElementsFromBytes<uint16_t>(values[index]) : OptionOrder{};
}

// An option deleted since setup entry is still named by what it was.
const BOOT_OPTION* FindRecord(const LoadOptionList& list, uint16_t number) {
  if (const BOOT_OPTION* record = list.Find(number)) return record;
  const auto deleted = std::ranges::find_if(
      list.deleted, [number](const auto& entry) { return entry.record.number == number; });
  return deleted != list.deleted.end() ? &deleted->record : nullptr;
}

// A position that a deletion took away shows the option that it held, then that it is gone.
std::u16string DeletedPosition() { return GetLocalizedString(str::PositionDeleted); }

// The rows stand for the options that are not hidden, which the images hold in front.
size_t CountRows(const LoadOptionList& list, const OptionOrder& image) {
  return std::ranges::count_if(image, [&list](uint16_t number) {
    const BOOT_OPTION* record = FindRecord(list, number);
    return record == nullptr || !record->IsHidden();
  });
}

// As the rows name their choices.
std::u16string OptionName(const LoadOptionList& list, uint16_t number) {
  if (number == list.disabled_number) return GetLocalizedString(str::Disabled);
  const BOOT_OPTION* record = FindRecord(list, number);
  if (record == nullptr) return {};
  return StripAnsiEscapes(&list == &engine::BootOptions() ? engine::GetBootOptionName(*record)
                                                          : record->description);
}

void Add(std::vector<OrderChange>& changes, OrderChange change) {
  if (std::ranges::count(changes, change.line, &OrderChange::line) == 0) {
    changes.push_back(std::move(change));
  }
}

// The records of the options that a position names, whose attributes the save may change.
std::vector<std::u16string> OptionVariables(const LoadOptionList& list,
                                            std::initializer_list<uint16_t> numbers) {
  std::vector<std::u16string> variables;
  for (const uint16_t number : numbers) {
    const BOOT_OPTION* const record = FindRecord(list, number);
    if (number != list.disabled_number && record != nullptr &&
        std::ranges::count(variables, record->variable_name) == 0) {
      variables.push_back(record->variable_name);
    }
  }
  return variables;
}

void AddPositionChanges(const forms::SETUP_CONTROL& list_template, const LoadOptionList& list,
                        std::vector<OrderChange>& changes) {
  const OptionOrder before = ImageIn(forms::EntryValues(), list.order_index);
  const OptionOrder now = ImageIn(forms::CurrentValues(), list.order_index);
  if (before == now) return;
  const std::u16string prompt = GetLocalizedString(list_template.handle, list_template.prompt);
  const size_t rows_before = CountRows(list, before);
  const size_t rows_now = CountRows(list, now);
  for (size_t position = 0; position < std::max(rows_before, rows_now); ++position) {
    const std::u16string old_name =
        position < rows_before ? OptionName(list, before[position]) : u"";
    const std::u16string new_name =
        position < rows_now ? OptionName(list, now[position]) : DeletedPosition();
    if (old_name == new_name) continue;
    const uint16_t old_number = position < rows_before ? before[position] : list.disabled_number;
    const uint16_t new_number = position < rows_now ? now[position] : list.disabled_number;
    Add(changes, {ChangeLine(Trim(NumberPrompt(prompt, position + 1)), old_name, new_name),
                  list.order_index, OptionVariables(list, {old_number, new_number})});
  }
}

bool IsLegacyRowTemplate(const forms::SETUP_CONTROL& control) {
  return control.type == forms::CONTROL_TYPE_ONE_OF && IsListTemplate(control) &&
         control.variable_index == forms::kLegacyDevOrderIndex;
}

// The prompt of the rows on the pages of the legacy groups, such as "Boot Option #%d".
std::u16string LegacyRowPrompt() {
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    if (!page.IsBound() || forms::FormsetKeyOf(page).guid != kSetupFormsetGuid) continue;
    for (const forms::SETUP_CONTROL& control : page.controls) {
      if (IsLegacyRowTemplate(control)) {
        return GetLocalizedString(control.handle, control.prompt);
      }
    }
  }
  // A change that defaults brought in may have no page to show it; its positions still differ.
  return u"#%d";
}

// As the rows name their choices: the members, then the placeholder of a disabled device; an entry
// that is neither shows as the first of them.
std::u16string DeviceName(const BOOT_OPTION& option, uint16_t entry) {
  if (entry == engine::BootDisabledNumber() || option.members.empty()) {
    return GetLocalizedString(str::Disabled);
  }
  const auto member = std::ranges::find(option.members, entry, &engine::LEGACY_MEMBER::bbs_index);
  return StripAnsiEscapes((member != option.members.end() ? *member : option.members.front()).name);
}

std::vector<uint16_t> EntriesIn(const BOOT_OPTION& option, const forms::ValueCache& values) {
  if (forms::kLegacyDevOrderIndex >= values.size()) return {};
  std::optional<engine::LegacyGroup> group =
      engine::GroupOf(option, values[forms::kLegacyDevOrderIndex]);
  return group ? std::move(group->entries) : std::vector<uint16_t>{};
}

void AddLegacyPositionChanges(const BOOT_OPTION& option, std::u16string_view row_prompt,
                              std::vector<OrderChange>& changes) {
  const std::vector<uint16_t> before = EntriesIn(option, forms::EntryValues());
  const std::vector<uint16_t> now = EntriesIn(option, forms::CurrentValues());
  if (before == now) return;
  const std::u16string title = LegacyGroupTitle(option);
  for (size_t position = 0; position < std::max(before.size(), now.size()); ++position) {
    const std::u16string old_name =
        position < before.size() ? DeviceName(option, before[position]) : u"";
    const std::u16string new_name =
        position < now.size() ? DeviceName(option, now[position]) : DeletedPosition();
    if (old_name == new_name) continue;
    const std::u16string prompt =
        title + u": " + std::u16string{Trim(NumberPrompt(row_prompt, position + 1))};
    Add(changes, {ChangeLine(prompt, old_name, new_name), forms::kLegacyDevOrderIndex});
  }
}

// The save writes the groups of the stored boot order's legacy options, and nothing at all
// without the compatibility module or when one of those groups is missing from the image.
void AddLegacyOrderChanges(std::vector<OrderChange>& changes) {
  const forms::ValueCache& current = forms::CurrentValues();
  if (!engine::GetBbsInfo() || forms::kLegacyDevOrderIndex >= current.size()) return;
  const Bytes& image = current[forms::kLegacyDevOrderIndex];
  std::vector<const BOOT_OPTION*> saved;
  for (const uint16_t number : engine::StoredOrder(engine::BootOptions())) {
    const BOOT_OPTION* option = engine::FindBootOption(number);
    if (option == nullptr || option->members.empty()) continue;
    if (!engine::GroupOf(*option, image)) return;
    saved.push_back(option);
  }
  const std::u16string row_prompt = LegacyRowPrompt();
  for (const BOOT_OPTION* option : saved) AddLegacyPositionChanges(*option, row_prompt, changes);
}

}  // namespace

std::vector<OrderChange> CollectOrderChanges() {
  std::vector<OrderChange> changes;
  for (const forms::SETUP_PAGE& page : forms::PageList()) {
    if (!page.IsBound() || forms::FormsetKeyOf(page).guid != kSetupFormsetGuid) continue;
    for (const forms::SETUP_CONTROL& control : page.controls) {
      const LoadOptionList* const list = OptionsOrderedBy(control);
      // The save leaves an order alone until every option has been read.
      if (list != nullptr && list->complete) AddPositionChanges(control, *list, changes);
    }
  }
  AddLegacyOrderChanges(changes);
  return changes;
}

}  // namespace setup
