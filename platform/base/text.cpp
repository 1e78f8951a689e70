#include "platform/base/text.h"

#include <algorithm>
#include <limits>

namespace {

constexpr bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

template <typename To, typename From, typename Convert>
std::basic_string<To> MapCharacters(std::basic_string_view<From> text, Convert convert) {
  std::basic_string<To> result(text.size(), To{});
  std::transform(text.begin(), text.end(), result.begin(), convert);
  return result;
}

template <typename Char>
std::basic_string<Char> TextOfField(ByteSpan field) {
  std::basic_string<Char> text;
  for (; field.size() >= sizeof(Char); field = field.subspan(sizeof(Char))) {
    const auto character = FromBytes<Char>(field);
    if (character == 0) break;
    text += character;
  }
  return text;
}

template <typename Char>
size_t CopyIntoField(std::span<Char> field, std::basic_string_view<Char> text) {
  if (field.empty()) return 0;
  const size_t count = text.copy(field.data(), field.size() - 1);
  field[count] = 0;
  return count;
}

template <typename View>
View TrimView(View text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <typename View>
std::vector<View> SplitView(View text, View separator) {
  std::vector<View> pieces;
  if (text.empty()) return pieces;
  for (size_t end; (end = text.find(separator)) != View::npos;) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

}  // namespace

std::u16string ToUcs2(std::string_view text) {
  return MapCharacters<char16_t>(text, [](char c) { return static_cast<uint8_t>(c); });
}

std::string ToAscii(std::u16string_view text) {
  return MapCharacters<char>(text, [](char16_t c) { return static_cast<char>(c); });
}

std::u16string Ucs2FromBytes(ByteSpan field) { return TextOfField<char16_t>(field); }
std::string AsciiFromBytes(ByteSpan field) { return TextOfField<char>(field); }

size_t CopyText(std::span<char16_t> field, std::u16string_view text) {
  return CopyIntoField(field, text);
}
size_t CopyText(std::span<char> field, std::string_view text) { return CopyIntoField(field, text); }

std::u16string ToUpper(std::u16string_view text) {
  return MapCharacters<char16_t>(text, [](char16_t c) { return ToUpper(c); });
}

std::u16string ToLower(std::u16string_view text) {
  return MapCharacters<char16_t>(text, [](char16_t c) { return ToLower(c); });
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char16_t x, char16_t y) { return ToUpper(x) == ToUpper(y); });
}

std::u16string_view Trim(std::u16string_view text) { return TrimView(text); }
std::string_view Trim(std::string_view text) { return TrimView(text); }

std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view separator) {
  return SplitView(text, separator);
}
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  return SplitView(text, separator);
}

int32_t WideTextToInt(std::u16string_view text, size_t* end) {
  size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  const bool negative = at < text.size() && text[at] == u'-';
  if (negative || (at < text.size() && text[at] == u'+')) ++at;

  const int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + (negative ? 1 : 0);
  int64_t magnitude = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at) {
    magnitude = std::min(limit, magnitude * 10 + (text[at] - u'0'));
  }
  if (end) *end = at;
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
