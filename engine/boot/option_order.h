// The rules of BootOrder and DriverOrder.
//
// A stored order lists every option: the active ones by priority, then the inactive ones, then the
// hidden ones. Its image in the value cache has a placeholder for each inactive option.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/boot/option_records.h"
#include "platform/base/bytes.h"
#include "platform/base/status.h"

namespace engine {

OptionOrder StoredOrder(const OptionList& list);
OptionOrder CachedOrder(const OptionList& list);
EFI_STATUS StoreOrder(const OptionList& list, const OptionOrder& order);

// Bring the stored order in line with the records and publish the number of options.
EFI_STATUS RebuildBootOrder();
EFI_STATUS RebuildDriverOrder();
// Writes BootNowCount.
EFI_STATUS PublishBootMenuCount();

// The visible options keep their order; the hidden ones may not.
void SinkHiddenOptions(const OptionList& list, OptionOrder& order);

// An image with exactly one entry for each record, made from one that may have been meant for other
// options: unknown numbers are dropped, and options that it does not account for are appended.
OptionOrder FitOrderToOptions(const OptionList& list, const OptionOrder& image);

// What choosing `value` for `position` of a priority list does to the other positions.
void ChangeOrderEntry(OptionOrder& entries, size_t position, uint16_t value, uint16_t placeholder);

// The whole cached image after `value` was chosen for the entry at byte `offset`.
Bytes ChangeBootOrderEntry(uint16_t value, size_t offset);
Bytes ChangeDriverOrderEntry(uint16_t value, size_t offset);

}  // namespace engine
