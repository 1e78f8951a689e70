#include "tests/fake/hii/config_text.h"

#include <algorithm>

#include "platform/base/text.h"

namespace fake {
namespace {

std::u16string Hex(ByteSpan bytes) {
  constexpr std::u16string_view kDigits = u"0123456789abcdef";
  std::u16string text;
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 0xF]};
  return text;
}

Bytes Reversed(ByteSpan bytes) { return {bytes.rbegin(), bytes.rend()}; }

// The digits of a "NAME=digits" field, least significant byte first.
std::optional<Bytes> NumberOfField(std::u16string_view field, std::u16string_view name) {
  if (!field.starts_with(name) || field.size() == name.size()) return std::nullopt;
  field.remove_prefix(name.size());
  Bytes bytes((field.size() + 1) / 2);
  for (size_t i = 0; i < field.size(); ++i) {
    const auto digit = HexDigitValue(field[field.size() - 1 - i]);
    if (!digit) return std::nullopt;
    bytes[i / 2] |= *digit << i % 2 * 4;
  }
  return bytes;
}

struct Range {
  size_t offset;
  size_t width;
};

std::optional<Range> RangeAt(const std::vector<std::u16string_view>& fields, size_t index) {
  if (index + 1 >= fields.size()) return std::nullopt;
  const auto offset = NumberOfField(fields[index], u"OFFSET=");
  const auto width = NumberOfField(fields[index + 1], u"WIDTH=");
  if (!offset || !width) return std::nullopt;
  return Range{FromBytes<uint32_t>(*offset), FromBytes<uint32_t>(*width)};
}

// The number of header fields that lead; 0 for a header that is incomplete.
size_t HeaderLength(const std::vector<std::u16string_view>& fields) {
  const bool whole = fields.size() >= 3 && fields[0].starts_with(u"GUID=") &&
                     fields[1].starts_with(u"NAME=") && fields[2].starts_with(u"PATH=");
  return whole ? 3 : 0;
}

}  // namespace

std::u16string ConfigHeader(const EFI_GUID& guid, std::u16string_view name,
                            const DevicePath& path) {
  std::u16string header = u"GUID=" + Hex(BytesOf(guid)) + u"&NAME=";
  for (const char16_t character : name) header += Hex(Reversed(BytesOf(character)));
  return header + u"&PATH=" + Hex(path.AsBytes());
}

std::optional<DevicePath> PathOfConfig(std::u16string_view text) {
  const auto fields = Split(text, u"&");
  const auto bytes = HeaderLength(fields) ? NumberOfField(fields[2], u"PATH=") : std::nullopt;
  return bytes ? DevicePath::Parse(Reversed(*bytes)) : std::nullopt;
}

EFI_STATUS BlockToConfigText(std::u16string_view request, ByteSpan block, std::u16string& results) {
  const auto fields = Split(request, u"&");
  const size_t header_length = HeaderLength(fields);
  if (header_length == 0) return EFI_INVALID_PARAMETER;
  results = fields[0];
  for (size_t i = 1; i < fields.size(); ++i) {
    results.append(u"&").append(fields[i]);
    if (i < header_length) continue;
    const auto range = RangeAt(fields, i);
    if (!range) return EFI_INVALID_PARAMETER;
    if (range->offset + range->width > block.size()) return EFI_DEVICE_ERROR;
    results.append(u"&").append(fields[++i]);
    results += u"&VALUE=" + Hex(Reversed(block.subspan(range->offset, range->width)));
  }
  return EFI_SUCCESS;
}

EFI_STATUS ConfigTextToBlock(std::u16string_view results, MutableByteSpan block, size_t& needed) {
  constexpr size_t kFieldsPerValue = 3;
  const auto fields = Split(results, u"&");
  needed = 0;
  if (HeaderLength(fields) == 0) return EFI_INVALID_PARAMETER;
  for (size_t i = HeaderLength(fields); i < fields.size(); i += kFieldsPerValue) {
    const auto range = RangeAt(fields, i);
    auto value = i + 2 < fields.size() ? NumberOfField(fields[i + 2], u"VALUE=") : std::nullopt;
    if (!range || !value) return EFI_INVALID_PARAMETER;
    needed = std::max(needed, range->offset + range->width);
    if (range->offset + range->width > block.size()) continue;
    value->resize(range->width);
    CopyBytes(block.subspan(range->offset), *value);
  }
  return needed > block.size() ? EFI_BUFFER_TOO_SMALL : EFI_SUCCESS;
}

}  // namespace fake
