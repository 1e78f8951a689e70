// `BootOrder` and the `Boot####` variables, as the board reads and writes them.
#pragma once

#include "platform/uefi/load_option.h"

namespace board {

OptionOrder ReadBootOrder();
void WriteBootOrder(const OptionOrder& order);

std::optional<LoadOption> ReadBootOption(uint16_t number);
EFI_STATUS WriteBootOption(uint16_t number, const LoadOption& option);

// The option that a `Key####` value is bound to; none when the value is too short for a key.
std::optional<uint16_t> HotKeyOption(ByteSpan key);

// Deletes the `Key####` variables that are bound to an option, and returns their values.
std::vector<Bytes> TakeHotKeysOf(uint16_t number);

// Also takes the option out of `BootOrder`, and deletes its hot keys.
void DeleteBootOption(uint16_t number);

// Of all stored options, whether `BootOrder` lists them or not.
OptionOrder BootOptionNumbers();

}  // namespace board
