// The list of boot options that the easy mode and the Boot page let the user drag into order.

#pragma once

#include <cstdint>
#include <span>

#include "gui/setup/pages/item_table.h"
#include "platform/uefi/load_option.h"

namespace setup {

enum class BootOptionKind : uint8_t { kFloppy = 1, kHardDisk = 2, kCdRom = 3, kUsb = 5 };

// kHardDisk for everything else, and for an unknown number.
BootOptionKind GetBootOptionKind(uint16_t number);

// Replaces the rows of a snap list whose widget exists by a button with a device icon for each
// visible option of `order`. After a drag, the list's value is their numbers in the new order.
void FillBootOrderList(PageNode& list, const OptionOrder& order, std::span<const LayoutRow> layout);

// Puts the entries of `order` that `listed` names into its sequence. They take each other's places;
// hidden options and placeholders stay where they are.
OptionOrder ReorderListedEntries(OptionOrder order, std::span<const uint16_t> listed);

}  // namespace setup
