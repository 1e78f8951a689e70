#include "platform/base/format.h"

#include <algorithm>

#include "platform/base/status.h"

namespace {

// A format can come from another driver's strings; its widths must not exhaust the pool.
constexpr int kMaxWidth = 1024;

struct Conversion {
  char16_t padding = u' ';
  int width = 0;
  bool is_long = false;
  char16_t letter = 0;
};

std::u16string Digits(uint64_t value, unsigned base) {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), u"0123456789abcdef"[value % base]);
    value /= base;
  } while (value != 0);
  return digits;
}

std::u16string NumberText(uint64_t value, const Conversion& conversion) {
  std::u16string text;
  if (ToLower(conversion.letter) == u'x') {
    text = Digits(conversion.is_long ? value : static_cast<uint32_t>(value), 16);
  } else {
    if (!conversion.is_long) value = static_cast<int32_t>(value);
    text = static_cast<int64_t>(value) < 0 ? u'-' + Digits(-value, 10) : Digits(value, 10);
  }
  const int missing = conversion.width - static_cast<int>(text.size());
  const bool after_sign = conversion.padding == u'0' && text[0] == u'-';
  if (missing > 0) text.insert(after_sign ? 1 : 0, missing, conversion.padding);
  return text;
}

std::u16string GuidText(const EFI_GUID& guid) {
  const uint8_t* tail = guid.data4;
  return FormatString(u"%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", guid.data1, guid.data2,
                      guid.data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5], tail[6],
                      tail[7]);
}

std::u16string StatusText(EFI_STATUS status) {
  const char* name = StatusToText(status);
  return name ? ToUcs2(name) : FormatString(u"Status Code(%X)", status);
}

class Formatter {
 public:
  Formatter(std::u16string_view format, std::span<const FormatArgument> arguments)
      : format_{format}, arguments_{arguments} {}

  std::u16string Run() {
    std::u16string text;
    while (!format_.empty()) {
      if (Accept(u'%')) {
        text += Convert(ReadConversion());
      } else {
        text += NextCharacter();
      }
    }
    return text;
  }

 private:
  char16_t NextCharacter() {
    if (format_.empty()) return 0;
    const char16_t character = format_.front();
    format_.remove_prefix(1);
    return character;
  }

  bool Accept(char16_t expected) { return format_.starts_with(expected) && NextCharacter(); }

  FormatArgument NextArgument() {
    return next_argument_ < arguments_.size() ? arguments_[next_argument_++] : FormatArgument{0};
  }

  Conversion ReadConversion() {
    Conversion conversion;
    if (Accept(u'0')) conversion.padding = u'0';
    if (Accept(u'*')) {
      conversion.width = static_cast<int32_t>(NextArgument().number);
    } else if (!format_.empty() && IsDigit(format_.front())) {
      size_t end = 0;
      conversion.width = WideTextToInt(format_, &end);
      format_.remove_prefix(end);
    }
    conversion.width = std::clamp(conversion.width, 0, kMaxWidth);
    conversion.is_long = Accept(u'l');
    conversion.letter = NextCharacter();
    return conversion;
  }

  std::u16string Convert(const Conversion& conversion) {
    switch (conversion.letter) {
      case u's':
      case u'S':
      case u'a': {
        const FormatArgument text = NextArgument();
        return text.ascii.empty() ? std::u16string{text.ucs2} : ToUcs2(text.ascii);
      }
      case u'c': return {static_cast<char16_t>(NextArgument().number)};
      case u'd':
      case u'i':
      case u'x': return NumberText(NextArgument().number, conversion);
      case u'X': return ToUpper(NumberText(NextArgument().number, conversion));
      case u'g': return GuidText(NextArgument().guid);
      case u'G': return ToUpper(GuidText(NextArgument().guid));
      case u'r': return StatusText(static_cast<EFI_STATUS>(NextArgument().number));
      case 0: return {};
      default: return {conversion.letter};
    }
  }

  std::u16string_view format_;
  std::span<const FormatArgument> arguments_;
  size_t next_argument_ = 0;
};

}  // namespace

std::u16string FormatStringVa(std::u16string_view format,
                              std::initializer_list<FormatArgument> arguments) {
  return Formatter{format, arguments}.Run();
}
