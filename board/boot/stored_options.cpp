#include "board/boot/stored_options.h"

#include "platform/variables/global_variables.h"

namespace board {
namespace {

constexpr std::u16string_view kBootPrefix = u"Boot";

struct [[gnu::packed]] KeyOptionHeader {
  uint32_t key_data;
  uint32_t boot_option_crc;
  uint16_t boot_option;
};

}  // namespace

std::optional<uint16_t> HotKeyOption(ByteSpan key) {
  if (key.size() < sizeof(KeyOptionHeader)) return std::nullopt;
  return FromBytes<KeyOptionHeader>(key).boot_option;
}

std::vector<Bytes> TakeHotKeysOf(uint16_t number) {
  std::vector<Bytes> keys;
  for (const std::u16string& name : ListVariableNames(kGlobalVariableGuid)) {
    if (!ParseOptionVariableName(u"Key", name)) continue;
    const VariableId id{name, kGlobalVariableGuid};
    const auto key = ReadVariableAlloc(id);
    if (!key || HotKeyOption(*key) != number) continue;
    keys.push_back(*key);
    DeleteVariable(id);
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

void DeleteBootOption(uint16_t number) {
  TakeHotKeysOf(number);
  DeleteVariable({OptionVariableName(kBootPrefix, number), kGlobalVariableGuid});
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
