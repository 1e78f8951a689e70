// The entries of the boot menu: one for each boot option, hidden ones included, and one for each
// device of a legacy option's group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/boot/option_records.h"
#include "platform/base/status.h"

namespace engine {

enum class EntryOrder { kByRecord, kByPriority };

// Whether unsaved edits count.
enum class EntryState { kStored, kEdited };

uint16_t CountBootMenuEntries();

// Nothing for an entry of a hidden option and past the last entry.
std::optional<std::u16string> GetBootMenuEntryName(size_t index,
                                                   EntryOrder order = EntryOrder::kByRecord);
bool IsBootMenuEntryDisabled(size_t index, EntryOrder order = EntryOrder::kByRecord,
                             EntryState state = EntryState::kStored);

// Boots the entry, counted by record. EFI_OUT_OF_RESOURCES when there is no such entry.
EFI_STATUS BootMenuEntry(size_t index);

bool IsOptionDisabled(const BOOT_OPTION& option, EntryState state);
bool IsLegacyMemberDisabled(const BOOT_OPTION& option, size_t member, EntryState state);

}  // namespace engine
