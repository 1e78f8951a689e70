// GUIDs, written in code as they are in documents: "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"_guid.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

struct EFI_GUID {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  uint8_t data4[8];

  constexpr auto operator<=>(const EFI_GUID&) const = default;
};
static_assert(sizeof(EFI_GUID) == 16);

// Never defined: a literal that reaches it does not compile.
void MalformedGuidLiteral();

consteval EFI_GUID operator""_guid(const char* text, size_t length) {
  if (length != 36) MalformedGuidLiteral();
  const auto hex = [&text](int digits) {
    if (*text == '-') ++text;
    uint32_t value = 0;
    for (; digits > 0; --digits, ++text) {
      const int letter = *text | 0x20;
      const bool is_decimal = *text >= '0' && *text <= '9';
      if (!is_decimal && (letter < 'a' || letter > 'f')) MalformedGuidLiteral();
      value = value << 4 | (is_decimal ? *text - '0' : letter - 'a' + 10);
    }
    return value;
  };
  EFI_GUID guid{hex(8), static_cast<uint16_t>(hex(4)), static_cast<uint16_t>(hex(4)), {}};
  for (uint8_t& byte : guid.data4) byte = static_cast<uint8_t>(hex(2));
  return guid;
}
