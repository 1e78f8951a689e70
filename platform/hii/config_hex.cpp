#include "platform/hii/config_hex.h"

#include "platform/base/text.h"

namespace {

constexpr size_t kDigitsPerCharacter = 4;

void AppendByte(std::u16string& text, uint8_t byte) {
  constexpr std::u16string_view kDigits = u"0123456789abcdef";
  text += kDigits[byte >> 4];
  text += kDigits[byte & 0xF];
}

}  // namespace

std::u16string_view LeadingHexDigits(std::u16string_view text) {
  size_t count = 0;
  while (count < text.size() && HexDigitValue(text[count])) ++count;
  return text.substr(0, count);
}

Bytes HexStringToBufferReversed(std::u16string_view text) {
  const std::u16string_view digits = LeadingHexDigits(text);
  Bytes bytes((digits.size() + 1) / 2);
  for (size_t i = 0; i < digits.size(); ++i) {
    bytes[i / 2] |= *HexDigitValue(digits[digits.size() - 1 - i]) << (i % 2 * 4);
  }
  return bytes;
}

EFI_STATUS HexStringToBufferReversed(MutableByteSpan buffer, size_t& size,
                                     std::u16string_view text) {
  const Bytes bytes = HexStringToBufferReversed(text);
  size = bytes.size();
  if (size > buffer.size()) return EFI_BUFFER_TOO_SMALL;
  CopyBytes(buffer, bytes);
  return EFI_SUCCESS;
}

std::u16string ConfigHexToString(std::u16string_view text) {
  std::u16string decoded;
  for (auto digits = LeadingHexDigits(text); digits.size() >= kDigitsPerCharacter;
       digits.remove_prefix(kDigitsPerCharacter)) {
    decoded +=
        FromBytes<char16_t>(HexStringToBufferReversed(digits.substr(0, kDigitsPerCharacter)));
  }
  return decoded;
}

std::u16string BufferToHexStringReversed(ByteSpan data) {
  return ToUpper(BufferToConfigHex(Bytes{data.rbegin(), data.rend()}));
}

std::u16string BufferToHexString(ByteSpan data) {
  if (data.size() <= sizeof(uint64_t)) return BufferToHexStringReversed(data);
  return ToUpper(StringToConfigHex(Ucs2FromBytes(data)));
}

std::u16string StringToConfigHex(std::u16string_view text) {
  std::u16string hex;
  for (const char16_t character : text) {
    AppendByte(hex, character >> 8);
    AppendByte(hex, character & 0xFF);
  }
  return hex;
}

std::u16string BufferToConfigHex(ByteSpan data) {
  std::u16string hex;
  for (const uint8_t byte : data) AppendByte(hex, byte);
  return hex;
}
