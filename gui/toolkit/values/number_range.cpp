#include "gui/toolkit/values/number_range.h"

#include <algorithm>

#include "gui/toolkit/text/value_text.h"
#include "platform/base/text.h"

namespace toolkit {
namespace {

// Without the sign and leading zeros.
std::u16string_view SignificantDigits(std::u16string_view text) {
  return text.substr(std::min(text.size(), text.find_first_not_of(u"-0")));
}

}  // namespace

std::optional<NumberRange> NumberRange::For(const NumberLimits* limits, ValueType type) {
  if (!limits || !ReadIntegerOfType({}, type)) return std::nullopt;
  return NumberRange{*limits, type};
}

NumberRange::NumberRange(const NumberLimits& limits, ValueType type)
    : type_{type},
      radix_{limits.radix},
      minimum_{ReadIntegerOfType(limits.minimum, type).value_or(0)},
      maximum_{ReadIntegerOfType(limits.maximum, type).value_or(0)},
      step_{limits.step} {}

size_t NumberRange::MaxLength() const {
  return std::max(Format(minimum_).size(), Format(maximum_).size());
}

std::optional<char16_t> NumberRange::ToDigit(char16_t typed) const {
  if (IsDigit(typed) || (radix_ == Radix::kHexadecimal && HexDigitValue(typed))) {
    return ToUpper(typed);
  }
  return std::nullopt;
}

std::u16string NumberRange::Format(uint64_t number) const { return IntegerToText(number, radix_); }

std::optional<uint64_t> NumberRange::Parse(std::u16string_view text) const {
  if (text.empty()) return minimum_ == 0 ? std::optional{minimum_} : std::nullopt;
  const Value value = TextToValue(text, type_, radix_);
  if (!value.IsNumber() || text == u"-") return std::nullopt;
  // The conversion saturates, which shows as other digits than were typed.
  if (SignificantDigits(Format(value.Number())) != SignificantDigits(text)) return std::nullopt;
  return value.Number();
}

bool NumberRange::IsLess(uint64_t a, uint64_t b) const {
  const bool is_signed = type_ >= ValueType::kInt8 && type_ <= ValueType::kInt64;
  return is_signed ? static_cast<int64_t>(a) < static_cast<int64_t>(b) : a < b;
}

bool NumberRange::Contains(uint64_t number) const {
  return !IsLess(number, minimum_) && !IsLess(maximum_, number);
}

// The distance between two numbers in order fits into 64 unsigned bits, whatever their signs.

uint64_t NumberRange::Align(uint64_t number) const {
  return step_ == 0 ? number : number - (number - minimum_) % step_;
}

uint64_t NumberRange::StepUp(uint64_t number) const {
  return IsLess(number, maximum_) && maximum_ - number >= step_ ? number + step_ : number;
}

uint64_t NumberRange::StepDown(uint64_t number) const {
  return IsLess(minimum_, number) && number - minimum_ >= step_ ? number - step_ : number;
}

}  // namespace toolkit
