#include "gui/toolkit/values/option_tags.h"

#include "gui/toolkit/theme.h"
#include "platform/base/text.h"

namespace toolkit {
namespace {

struct Field {
  size_t position;
  size_t digits;
};

constexpr std::u16string_view kTagStart = u"[:";
constexpr Field kTextLength{4, 2};

constexpr std::u16string_view kColorTagStart = u"[:C";
constexpr Field kTextColor{7, 8};
constexpr Field kBackColor{16, 8};
constexpr size_t kColorHeaderLength = 25;

constexpr size_t kOptionsWithStatus = 3;
constexpr size_t kStatusKindPosition = 2;
constexpr size_t kStatusColorPosition = 7;
constexpr size_t kStatusHeaderLength = 13;

// Anything but a digit or a capital A to F counts as 0.
uint32_t ReadHex(std::u16string_view tag, Field field) {
  uint32_t number = 0;
  for (const char16_t c : tag.substr(field.position, field.digits)) {
    number = number * 16 + (c == ToUpper(c) ? HexDigitValue(c).value_or(0) : 0);
  }
  return number;
}

bool IsOptionTag(std::u16string_view text) {
  return text.size() >= kStatusHeaderLength && text.starts_with(kTagStart) &&
         text[kStatusHeaderLength - 1] == u']';
}

bool EndsInTag(const OptionListValue& options) {
  return options.entries.size() == kOptionsWithStatus && IsOptionTag(options.entries.back().text);
}

}  // namespace

std::optional<ColoredOption> ParseOptionColors(std::u16string_view option) {
  if (option.size() < kColorHeaderLength || !option.starts_with(kColorTagStart)) {
    return std::nullopt;
  }
  return ColoredOption{option.substr(kColorHeaderLength, ReadHex(option, kTextLength)),
                       ReadHex(option, kTextColor), ReadHex(option, kBackColor)};
}

std::optional<StatusTag> ParseStatusTag(const OptionListValue& options) {
  if (!EndsInTag(options)) return std::nullopt;
  const std::u16string_view tag = options.entries.back().text;
  if (tag[kStatusKindPosition] == u'N') return std::nullopt;
  return StatusTag{tag.substr(kStatusHeaderLength, ReadHex(tag, kTextLength)),
                   tag[kStatusColorPosition] == u'R' ? theme::kAlert : theme::kText};
}

size_t CountChoices(const OptionListValue& options) {
  return options.entries.size() - (EndsInTag(options) ? 1 : 0);
}

}  // namespace toolkit
