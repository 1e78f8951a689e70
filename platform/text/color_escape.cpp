#include "platform/text/color_escape.h"

#include <span>

namespace {

constexpr std::u16string_view kIntroducer = u"\x1b[";
constexpr std::u16string_view kSpeltIntroducer = u"\\x1b[";
constexpr char16_t kTerminator = u'm';
constexpr size_t kMaxEscapeLength = 11;

constexpr uint8_t kForegroundMask = 0x0F;
constexpr uint8_t kIntensityBit = 0x08;
constexpr int kBackgroundShift = 4;

// Indexed by UEFI colour number.
constexpr uint8_t kForegroundEscapeCodes[] = {30, 34, 32, 36, 31, 35, 33, 37};
constexpr uint8_t kBackgroundEscapeCodes[] = {40, 44, 42, 46, 41, 45, 43, 47};

// An unknown code is black.
unsigned ColorOf(uint8_t code, std::span<const uint8_t> codes) {
  for (unsigned color = 0; color < codes.size(); ++color) {
    if (codes[color] == code) return color;
  }
  return 0;
}

}  // namespace

uint8_t ColorEscape::ApplyTo(uint8_t attribute) const {
  unsigned fore = attribute & kForegroundMask;
  unsigned back = attribute >> kBackgroundShift;
  if (background) back = ColorOf(*background, kBackgroundEscapeCodes);
  if (foreground) fore = ColorOf(*foreground, kForegroundEscapeCodes);
  if (intensity) fore = (fore & ~kIntensityBit) | (*intensity != 0 ? kIntensityBit : 0);
  return static_cast<uint8_t>(back << kBackgroundShift | fore);
}

std::optional<ColorEscape> ParseColorEscape(std::u16string_view text) {
  if (!text.starts_with(kIntroducer)) return std::nullopt;
  const size_t end = text.substr(0, kMaxEscapeLength).find(kTerminator);
  if (end == std::u16string_view::npos) return std::nullopt;

  ColorEscape escape;
  escape.length = end + 1;
  std::optional<uint8_t> number;
  int separators = 0;
  for (const char16_t c : text.substr(kIntroducer.size(), end - kIntroducer.size())) {
    if (c != u';') {
      number = static_cast<uint8_t>(number.value_or(0) * 10 + (c - u'0'));
    } else if (++separators <= 2) {
      (separators == 1 ? escape.intensity : escape.foreground) = number;
      number.reset();
    }
  }
  escape.background = number;
  return escape;
}

std::u16string_view FindLastColorEscape(std::u16string_view text) {
  for (size_t at = text.size(); at-- > 0;) {
    if (const auto escape = ParseColorEscape(text.substr(at))) {
      return text.substr(at, escape->length);
    }
  }
  return {};
}

size_t AnsiEscapeLength(std::u16string_view text) {
  if (!text.starts_with(kIntroducer) && !text.starts_with(kSpeltIntroducer)) return 0;
  const size_t end = text.find(kTerminator);
  return end == std::u16string_view::npos ? 0 : end + 1;
}

std::u16string StripAnsiEscapes(std::u16string_view text) {
  std::u16string plain;
  plain.reserve(text.size());
  while (!text.empty()) {
    const size_t length = AnsiEscapeLength(text);
    if (length == 0) plain += text.front();
    text.remove_prefix(length == 0 ? 1 : length);
  }
  return plain;
}
