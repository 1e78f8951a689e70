#include "board/boot/disk_options.h"

#include <algorithm>

#include "board/boot/bootable_disks.h"
#include "board/boot/stored_options.h"
#include "board/variables.h"
#include "platform/variables/boot_variables.h"

namespace board {
namespace {

bool Lists(const OptionOrder& numbers, uint16_t number) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

std::optional<uint16_t> FindOption(const OptionOrder& among, const BootableDisk& disk) {
  for (const uint16_t number : among) {
    const auto option = ReadBootOption(number);
    if (option && option->path == disk.option_path) return number;
  }
  return std::nullopt;
}

void Place(OptionOrder& order, uint16_t number, const BootableDisk& disk) {
  order.insert(disk.on_usb ? order.begin() : order.end(), number);
}

std::optional<uint16_t> AddOption(const BootableDisk& disk) {
  const OptionOrder taken = BootOptionNumbers();
  OptionOrder order = ReadBootOrder();
  uint16_t number = 1;  // The stock firmware takes 0 at each start.
  while (Lists(taken, number) || Lists(order, number)) ++number;
  if (Failed(
          WriteBootOption(number, {.description = disk.description, .path = disk.option_path}))) {
    return std::nullopt;
  }
  Place(order, number, disk);
  WriteBootOrder(order);
  return number;
}

// What loading the defaults brings back: the order of a first start, then all other options.
void PublishDefaultOrder(OptionOrder order) {
  for (const uint16_t number : BootOptionNumbers()) {
    if (!Lists(order, number)) order.push_back(number);
  }
  WriteVariable(kDefaultBootOrderVariable, kVolatile, BytesOfElements(order));
}

}  // namespace

void RefreshDiskOptions() {
  const auto made_before =
      ElementsFromBytes<uint16_t>(ReadVariableAlloc(kDiskOptionsVariable).ValueOr({}));
  const OptionOrder existing = BootOptionNumbers();
  OptionOrder own;
  for (const BootableDisk& disk : FindBootableDisks()) {
    const auto found = FindOption(existing, disk);
    if (found && !Lists(made_before, *found)) continue;
    if (const auto number = found ? found : AddOption(disk)) Place(own, *number, disk);
  }
  for (const uint16_t number : made_before) {
    // The user may have deleted the option, and somebody else have taken its number since. A hot
    // key that names it is the user's, and does nothing while the option is missing.
    const auto option = ReadBootOption(number);
    if (!Lists(own, number) && option && IsDiskDescription(option->description)) {
      RemoveBootOption(number);
    }
  }
  WriteVariable(kDiskOptionsVariable, kStored, BytesOfElements(own));
  PublishDefaultOrder(own);
}

}  // namespace board
