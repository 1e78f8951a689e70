#include "platform/uefi/load_option.h"

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

std::optional<LoadOption> ParseLoadOption(ByteSpan bytes) {
  ByteReader in{bytes};
  const uint32_t attributes = in.U32();
  const uint16_t path_list_size = in.U16();
  std::u16string description = in.TerminatedUcs2();
  const ByteSpan path_list = in.Bytes(path_list_size);
  std::optional<DevicePath> path = DevicePath::Parse(path_list);
  if (!in.Ok() || !path) return std::nullopt;

  Bytes other_paths = ToVector(path_list.subspan(path->AsBytes().size()));
  return LoadOption{attributes, std::move(description), std::move(*path), std::move(other_paths),
                    ToVector(in.Rest())};
}

Bytes SerializeLoadOption(const LoadOption& option) {
  return ByteWriter{}
      .U32(option.attributes)
      .U16(option.path.AsBytes().size() + option.other_paths.size())
      .TerminatedUcs2(option.description)
      .Append(option.path.AsBytes())
      .Append(option.other_paths)
      .Append(option.optional_data)
      .Take();
}

std::u16string OptionVariableName(std::u16string_view prefix, uint16_t number) {
  return FormatString(u"%s%04X", prefix, number);
}

std::optional<uint16_t> ParseOptionVariableName(std::u16string_view prefix,
                                                std::u16string_view name) {
  constexpr size_t kDigits = 4;
  if (name.size() != prefix.size() + kDigits) return std::nullopt;
  if (!EqualIgnoringCase(name.substr(0, prefix.size()), prefix)) return std::nullopt;

  uint16_t number = 0;
  for (const char16_t character : name.substr(prefix.size())) {
    const std::optional<uint8_t> digit = HexDigitValue(character);
    if (!digit) return std::nullopt;
    number = number << 4 | *digit;
  }
  return number;
}
