/*
 * Turns the variables of boot options and hot keys into typed values and back. Both kinds are
 * found by listing the variable names and keeping those that parse with the prefix, so the results
 * follow the store's order and not `BootOrder`. What is missing or cannot be read becomes an empty
 * result or is left out.
 */
#include "board/boot/stored_options.h"

#include <algorithm>
#include <cstddef>

#include "platform/variables/global_variables.h"

namespace board {
namespace {

constexpr std::u16string_view kBootPrefix = u"Boot";
constexpr std::u16string_view kKeyPrefix = u"Key";

// Packed to match the stored bytes: the fields lie at 0, 4 and 8. With padding the size would be
// 12, and ParseHotKeyBinding would refuse a key of 10 bytes.
struct [[gnu::packed]] KeyOptionHeader {
  uint32_t key_data;
  uint32_t boot_option_crc;
  uint16_t boot_option;
};
static_assert(sizeof(KeyOptionHeader) == 10);

}  // namespace

std::optional<HotKeyBinding> ParseHotKeyBinding(ByteSpan key) {
  if (key.size() < sizeof(KeyOptionHeader)) return std::nullopt;
  const auto header = FromBytes<KeyOptionHeader>(key);
  return HotKeyBinding{.key_data = header.key_data,
                       .boot_option_crc = header.boot_option_crc,
                       .boot_option = header.boot_option};
}

std::optional<uint16_t> HotKeyOption(ByteSpan key) {
  const auto binding = ParseHotKeyBinding(key);
  return binding ? std::optional{binding->boot_option} : std::nullopt;
}

// The number takes bytes 8 and 9, so two keys of 14 bytes are compared over 0 to 7 and 10 to 13.
// That includes the checksum, so keys made for options with different checksums do not match.
bool DifferAtMostInOption(ByteSpan key, ByteSpan other) {
  constexpr size_t kNumberAt = offsetof(KeyOptionHeader, boot_option);
  constexpr size_t kNumberEnd = kNumberAt + sizeof(KeyOptionHeader::boot_option);
  // Equal sizes are a precondition of the comparisons below, which take their length from `key`
  // alone.
  if (key.size() != other.size() || key.size() < kNumberEnd) return false;
  return std::equal(key.begin(), key.begin() + kNumberAt, other.begin()) &&
         std::equal(key.begin() + kNumberEnd, key.end(), other.begin() + kNumberEnd);
}

std::vector<StoredHotKey> ReadHotKeys() {
  std::vector<StoredHotKey> keys;
  for (const std::u16string& name : ListVariableNames(kGlobalVariableGuid)) {
    const auto place = ParseOptionVariableName(kKeyPrefix, name);
    if (!place) continue;
    if (auto bytes = ReadVariableAlloc({name, kGlobalVariableGuid})) {
      keys.push_back({*place, std::move(*bytes)});
    }
  }
  return keys;
}

OptionOrder ReadBootOrder() {
  return ElementsFromBytes<uint16_t>(ReadVariableAlloc(kBootOrderVariable).ValueOr({}));
}

void WriteBootOrder(const OptionOrder& order) {
  WriteVariable(kBootOrderVariable, kStoredRuntime, BytesOfElements(order));
}

std::optional<LoadOption> ReadBootOption(uint16_t number) {
  const auto bytes =
      ReadVariableAlloc({OptionVariableName(kBootPrefix, number), kGlobalVariableGuid});
  return bytes ? ParseLoadOption(*bytes) : std::nullopt;
}

EFI_STATUS WriteBootOption(uint16_t number, const LoadOption& option) {
  return WriteVariable({OptionVariableName(kBootPrefix, number), kGlobalVariableGuid},
                       kStoredRuntime, SerializeLoadOption(option));
}

void RemoveBootOption(uint16_t number) {
  DeleteVariable({OptionVariableName(kBootPrefix, number), kGlobalVariableGuid});
  // Drops each occurrence, so 3, 1, 3 without 3 becomes 1. An order that did not list the number
  // is not written again.
  if (OptionOrder order = ReadBootOrder(); std::erase(order, number) != 0) WriteBootOrder(order);
}

OptionOrder BootOptionNumbers() {
  OptionOrder numbers;
  for (const std::u16string& name : ListVariableNames(kGlobalVariableGuid)) {
    if (const auto number = ParseOptionVariableName(kBootPrefix, name)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace board
