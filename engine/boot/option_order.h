// The rules of BootOrder and DriverOrder.
//
// A stored order lists every option: the active ones by priority, then the inactive ones, then the
// hidden ones. Its image in the value cache has a placeholder for each inactive option.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/boot/option_records.h"
#include "platform/base/bytes.h"
#include "platform/base/status.h"

namespace engine {

bool IsListed(std::span<const uint16_t> entries, uint16_t number);

// The entries that stay in front keep their order; those that move may not.
template <typename Predicate>
void MoveToBack(std::span<uint16_t> entries, Predicate moves) {
  size_t front = 0;
  for (uint16_t& entry : entries) {
    if (!moves(entry)) std::swap(entries[front++], entry);
  }
}

OptionOrder StoredOrder(const LoadOptionList& list);
OptionOrder CachedOrder(const LoadOptionList& list);
EFI_STATUS StoreOrder(const LoadOptionList& list, const OptionOrder& order);

// Bring the stored order in line with the records and publish the number of options.
EFI_STATUS RebuildBootOrder();
EFI_STATUS RebuildDriverOrder();

// Write the variables from which the pages learn the lengths of their lists.
EFI_STATUS PublishOptionCount(const LoadOptionList& list);
EFI_STATUS PublishBootMenuCount();

void SinkHiddenOptions(const LoadOptionList& list, OptionOrder& order);

// An image with exactly one entry for each record, made from one that may have been meant for other
// options: unknown numbers are dropped, and options that it does not account for are appended.
OptionOrder FitOrderToOptions(const LoadOptionList& list, const OptionOrder& image);

// The order to store for an image: it is fitted, and the disabled options take the places of the
// placeholders.
OptionOrder ResolvePlaceholders(const LoadOptionList& list, const OptionOrder& image);

// What choosing `value` for `position` of a priority list does to the other positions.
void ChangeOrderEntry(std::span<uint16_t> entries, size_t position, uint16_t value,
                      uint16_t placeholder);

// The whole cached image after `value` was chosen for the entry at byte `offset`.
Bytes ChangeBootOrderEntry(uint16_t value, size_t offset);
Bytes ChangeDriverOrderEntry(uint16_t value, size_t offset);

}  // namespace engine
