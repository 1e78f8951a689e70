// Small operations on UCS-2 and ASCII text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"

// Each byte becomes one character.
std::u16string ToUcs2(std::string_view text);

// Each character keeps its low byte.
std::string ToAscii(std::u16string_view text);

// The text in a field: up to its terminator, or all of it when it has none.
std::u16string Ucs2FromBytes(ByteSpan field);
std::string AsciiFromBytes(ByteSpan field);

// A caller's pointer as a view; null is the empty text.
inline std::u16string_view ViewOf(const char16_t* text) { return text ? text : u""; }
inline std::string_view ViewOf(const char* text) { return text ? text : ""; }

// Copies as much as fits, always terminates, and returns the number of characters copied.
size_t CopyText(std::span<char16_t> field, std::u16string_view text);
size_t CopyText(std::span<char> field, std::string_view text);

// Letter case is that of ASCII; other characters stay as they are.
constexpr char16_t ToUpper(char16_t c) { return c >= u'a' && c <= u'z' ? c - (u'a' - u'A') : c; }
constexpr char16_t ToLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }
std::u16string ToUpper(std::u16string_view text);
std::u16string ToLower(std::u16string_view text);
bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b);

constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

constexpr std::optional<uint8_t> HexDigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (ToLower(c) >= u'a' && ToLower(c) <= u'f') return ToLower(c) - u'a' + 10;
  return std::nullopt;
}

// Without leading and trailing blanks and tabs.
std::u16string_view Trim(std::u16string_view text);
std::string_view Trim(std::string_view text);

constexpr std::u16string_view WithoutTrailingBlanks(std::u16string_view text) {
  return text.substr(0, text.find_last_not_of(u' ') + 1);
}

// At most `length` code units, and never the first half of a surrogate pair without its second.
constexpr std::u16string_view Truncated(std::u16string_view text, size_t length) {
  if (text.size() <= length) return text;
  const bool splits_pair = length != 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF;
  return text.substr(0, splits_pair ? length - 1 : length);
}

// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator);
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

// Reads blanks, a sign and decimal digits, saturating at the 32-bit limits. `end` receives the
// position of the first character that was not used.
int32_t WideTextToInt(std::u16string_view text, size_t* end = nullptr);
