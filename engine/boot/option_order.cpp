#include "engine/boot/option_order.h"

#include <algorithm>

#include "engine/boot/boot_menu_entries.h"
#include "engine/legacy/legacy_groups.h"
#include "forms/model/variable.h"
#include "forms/values/value_cache.h"
#include "platform/base/first_error.h"
#include "platform/variables/boot_variables.h"

namespace engine {
namespace {

EFI_STATUS PublishCount(const VariableId& variable, uint16_t count) {
  return WriteVariable(variable, kVolatile, BytesOf(count));
}

OptionOrder OrderFromRecords(const LoadOptionList& list) {
  OptionOrder order;
  const auto append_once = [&order](uint16_t number) {
    if (!IsListed(order, number)) order.push_back(number);
  };
  for (const uint16_t number : StoredOrder(list)) {
    const BOOT_OPTION* record = list.Find(number);
    if (record && record->IsActive()) append_once(number);
  }
  for (const BOOT_OPTION& record : list.records) {
    if (record.IsActive()) append_once(record.number);
  }
  for (const BOOT_OPTION& record : list.records) append_once(record.number);
  SinkHiddenOptions(list, order);
  return order;
}

// The records that belong in the order but whose number the image lacks.
std::vector<const BOOT_OPTION*> UnlistedOptions(const LoadOptionList& list,
                                                const OptionOrder& image) {
  std::vector<const BOOT_OPTION*> unlisted;
  for (const BOOT_OPTION& record : list.records) {
    if (!record.without_group && !IsListed(image, record.number)) unlisted.push_back(&record);
  }
  return unlisted;
}

Bytes ChangeCachedEntry(const LoadOptionList& list, uint16_t value, size_t offset) {
  OptionOrder image = CachedOrder(list);
  image.resize(list.records.size(), list.disabled_number);
  SinkHiddenOptions(list, image);

  const auto hidden = std::find_if(image.begin(), image.end(),
                                   [&list](uint16_t number) { return list.IsHidden(number); });
  ChangeOrderEntry({image.begin(), hidden}, offset / sizeof(uint16_t), value, list.disabled_number);
  return ToVector(BytesOfElements(image));
}

}  // namespace

bool IsListed(std::span<const uint16_t> entries, uint16_t number) {
  return std::find(entries.begin(), entries.end(), number) != entries.end();
}

OptionOrder StoredOrder(const LoadOptionList& list) {
  return ElementsFromBytes<uint16_t>(ReadVariableAlloc(list.order_variable).ValueOr({}));
}

OptionOrder CachedOrder(const LoadOptionList& list) {
  return ElementsFromBytes<uint16_t>(forms::CopyCachedValue(list.order_index));
}

EFI_STATUS StoreOrder(const LoadOptionList& list, const OptionOrder& order) {
  return UpdateVariable(list.order_variable, kStoredRuntime, BytesOfElements(order));
}

EFI_STATUS RebuildBootOrder() {
  const LoadOptionList& list = BootOptions();
  FirstError result;
  result.Note(StoreOrder(list, OrderFromRecords(list)));
  result.Note(RebuildLegacyGroups());
  forms::RefreshCachedValue(forms::kBootOrderIndex);
  forms::RefreshCachedValue(forms::kLegacyDevOrderIndex);
  result.Note(PublishOptionCount(list));
  result.Note(PublishBootMenuCount());
  return result.Status();
}

EFI_STATUS RebuildDriverOrder() {
  const LoadOptionList& list = DriverOptions();
  FirstError result;
  result.Note(StoreOrder(list, OrderFromRecords(list)));
  result.Note(PublishOptionCount(list));
  forms::RefreshCachedValue(forms::kDriverOrderIndex);
  return result.Status();
}

EFI_STATUS PublishOptionCount(const LoadOptionList& list) {
  return PublishCount(list.count_variable, list.records.size());
}

EFI_STATUS PublishBootMenuCount() {
  return PublishCount(kBootNowCountVariable, CountBootMenuEntries());
}

void SinkHiddenOptions(const LoadOptionList& list, OptionOrder& order) {
  MoveToBack(order, [&list](uint16_t number) { return list.IsHidden(number); });
}

OptionOrder FitOrderToOptions(const LoadOptionList& list, const OptionOrder& image) {
  OptionOrder enabled;
  OptionOrder hidden;
  for (const uint16_t number : image) {
    OptionOrder& part = list.IsHidden(number) ? hidden : enabled;
    if (list.Find(number) && !IsListed(part, number)) part.push_back(number);
  }

  // The placeholders stand for unlisted options, above all for those that are inactive already.
  OptionOrder unlisted_active;
  OptionOrder unlisted_inactive;
  for (const BOOT_OPTION* record : UnlistedOptions(list, image)) {
    OptionOrder& visible = record->IsActive() ? unlisted_active : unlisted_inactive;
    (record->IsHidden() ? hidden : visible).push_back(record->number);
  }
  const size_t placeholders =
      std::min<size_t>(std::count(image.begin(), image.end(), list.disabled_number),
                       unlisted_active.size() + unlisted_inactive.size());

  OptionOrder fitted = std::move(enabled);
  fitted.insert(fitted.end(), unlisted_active.begin(), unlisted_active.end());
  fitted.insert(fitted.end(), unlisted_inactive.begin(), unlisted_inactive.end());
  std::fill(fitted.end() - placeholders, fitted.end(), list.disabled_number);
  fitted.insert(fitted.end(), hidden.begin(), hidden.end());
  return fitted;
}

OptionOrder ResolvePlaceholders(const LoadOptionList& list, const OptionOrder& image) {
  OptionOrder order = FitOrderToOptions(list, image);
  auto placeholder = std::find(order.begin(), order.end(), list.disabled_number);
  for (const BOOT_OPTION* record : UnlistedOptions(list, order)) *placeholder++ = record->number;
  return order;
}

void ChangeOrderEntry(std::span<uint16_t> entries, size_t position, uint16_t value,
                      uint16_t placeholder) {
  if (position >= entries.size() || entries[position] == value) return;
  const auto changed = entries.begin() + position;
  const auto elsewhere = std::find(entries.begin(), entries.end(), value);

  if (value == placeholder) {
    *changed = placeholder;
    std::rotate(changed, changed + 1, entries.end());
  } else if (*changed == placeholder) {
    // A disabled position has no rank of its own, so the choice becomes the last enabled entry.
    if (elsewhere == entries.end()) {
      *std::find(entries.begin(), entries.end(), placeholder) = value;
    } else {
      std::rotate(elsewhere, elsewhere + 1, std::find(elsewhere, entries.end(), placeholder));
    }
  } else {
    if (elsewhere != entries.end()) *elsewhere = *changed;
    *changed = value;
  }
}

Bytes ChangeBootOrderEntry(uint16_t value, size_t offset) {
  return ChangeCachedEntry(BootOptions(), value, offset);
}

Bytes ChangeDriverOrderEntry(uint16_t value, size_t offset) {
  return ChangeCachedEntry(DriverOptions(), value, offset);
}

}  // namespace engine
