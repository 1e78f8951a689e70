// `BootOrder`, the `Boot####` variables and their `Key####` hot keys, as the board reads and
// writes them.
#pragma once

#include "platform/uefi/load_option.h"

namespace board {

OptionOrder ReadBootOrder();
void WriteBootOrder(const OptionOrder& order);

std::optional<LoadOption> ReadBootOption(uint16_t number);
EFI_STATUS WriteBootOption(uint16_t number, const LoadOption& option);

// What the header of a `Key####` binds. Its keys follow at byte 10 in the UEFI standard's layout
// and at byte 12 in this platform's, so only these fields are the same in both.
struct HotKeyBinding {
  uint32_t key_data;
  uint32_t boot_option_crc;  // Of the whole `Boot####` value.
  uint16_t boot_option;
};

// Nothing when the value is too short for a key.
std::optional<HotKeyBinding> ParseHotKeyBinding(ByteSpan key);
std::optional<uint16_t> HotKeyOption(ByteSpan key);
// Whether two keys are the same but for the number of the option that they name.
bool DifferAtMostInOption(ByteSpan key, ByteSpan other);

// A `Key####` variable: its number and its whole value.
struct StoredHotKey {
  uint16_t place;
  Bytes bytes;

  bool operator==(const StoredHotKey&) const = default;
};

// Every one that can be read, in the store's order.
std::vector<StoredHotKey> ReadHotKeys();

// Takes the option out of `BootOrder` and deletes it; hot keys that name it stay.
void RemoveBootOption(uint16_t number);

// Of all stored options, whether `BootOrder` lists them or not.
OptionOrder BootOptionNumbers();

}  // namespace board
