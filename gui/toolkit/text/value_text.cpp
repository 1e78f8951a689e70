#include "gui/toolkit/text/value_text.h"

#include <algorithm>
#include <limits>

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace toolkit {
namespace {

constexpr uint64_t kMaxUnsigned = std::numeric_limits<uint64_t>::max();
constexpr uint64_t kMaxSigned = std::numeric_limits<int64_t>::max();

bool IsIntegerType(ValueType type) { return ReadIntegerOfType({}, type).has_value(); }

bool IsEditableText(ValueType type) {
  return type == ValueType::kText || type == ValueType::kOptionText || type == ValueType::kPassword;
}

std::u16string UnsignedDecimalText(uint64_t number) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + number % 10));
    number /= 10;
  } while (number != 0);
  return text;
}

uint64_t DecimalTextToInteger(std::u16string_view text, uint64_t max_positive) {
  text.remove_prefix(std::min(text.size(), text.find_first_not_of(u" \t\n\v\f\r")));
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);

  const uint64_t limit = negative ? kMaxSigned + 1 : max_positive;
  uint64_t magnitude = 0;
  for (const char16_t c : text) {
    if (!IsDigit(c)) break;
    const uint64_t digit = c - u'0';
    magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
  }
  return negative ? 0 - magnitude : magnitude;
}

}  // namespace

std::optional<uint64_t> ReadIntegerOfType(const Value& value, ValueType type) {
  const uint64_t number = value.Number();
  switch (type) {
    case ValueType::kUint8: return static_cast<uint8_t>(number);
    case ValueType::kUint16: return static_cast<uint16_t>(number);
    case ValueType::kUint32: return static_cast<uint32_t>(number);
    case ValueType::kInt8: return static_cast<int8_t>(number);
    case ValueType::kInt16: return static_cast<int16_t>(number);
    case ValueType::kInt32: return static_cast<int32_t>(number);
    case ValueType::kUint64:
    case ValueType::kInt64: return number;
    default: return std::nullopt;
  }
}

std::optional<std::u16string> ValueToText(const Value& value, ValueType type, Radix radix) {
  if (const auto number = ReadIntegerOfType(value, type)) return IntegerToText(*number, radix);
  if (IsEditableText(type) || type == ValueType::kReadOnlyText) return std::u16string{value.Text()};
  const EFI_TIME time = value.Time();
  switch (type) {
    case ValueType::kBoolean: return value.Number() != 0 ? u"1" : u"0";
    case ValueType::kDate: return FormatString(u"%02d/%02d/%04d", time.Month, time.Day, time.Year);
    case ValueType::kTime:
      return FormatString(u"%02d:%02d:%02d", time.Hour, time.Minute, time.Second);
    case ValueType::kShortTime: return FormatString(u"%02d:%02d", time.Hour, time.Minute);
    default: return std::nullopt;
  }
}

std::u16string IntegerToText(uint64_t number, Radix radix) {
  switch (radix) {
    case Radix::kSignedDecimal:
      return number > kMaxSigned ? u'-' + UnsignedDecimalText(0 - number)
                                 : UnsignedDecimalText(number);
    case Radix::kUnsignedDecimal: return UnsignedDecimalText(number);
    case Radix::kHexadecimal: return FormatString(u"%lX", number);
  }
  return {};
}

Value TextToValue(std::u16string_view text, ValueType type, Radix radix) {
  if (IsEditableText(type)) return std::u16string{text};
  if (!IsIntegerType(type)) return {};
  if (radix == Radix::kSignedDecimal) return DecimalTextToInteger(text, kMaxSigned);
  if (radix == Radix::kUnsignedDecimal) return DecimalTextToInteger(text, kMaxUnsigned);
  const auto number = HexTextToUint64(text);
  return number ? Value{*number} : Value{};
}

std::optional<uint64_t> HexTextToUint64(std::u16string_view text) {
  uint64_t number = 0;
  for (const char16_t c : text) {
    const auto digit = HexDigitValue(c);
    if (!digit || number > kMaxUnsigned / 16) return std::nullopt;
    number = number * 16 + *digit;
  }
  return number;
}

uint16_t DigitCount(const Value& value, Radix radix, ValueType type) {
  const uint64_t number = ReadIntegerOfType(value, type).value_or(0);
  return number == 0 ? 0 : static_cast<uint16_t>(IntegerToText(number, radix).size());
}

}  // namespace toolkit
