// The numbers that a field accepts, and how they are typed, stepped and rounded. Exact for all 64
// bits; signed numbers are extended to 64 bits, as in Value.

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gui/toolkit/values/value_descriptor.h"

namespace toolkit {

class NumberRange {
 public:
  // Nothing unless there are limits and `type` is an integer type.
  static std::optional<NumberRange> For(const NumberLimits* limits, ValueType type);

  Radix GetRadix() const { return radix_; }
  // The characters of the longer limit.
  size_t MaxLength() const;
  // The character as it goes into the text, or nothing when it is no digit.
  std::optional<char16_t> ToDigit(char16_t typed) const;

  std::u16string Format(uint64_t number) const;
  // Nothing for a text that is no number or overflows. An empty text stands for a minimum of 0.
  std::optional<uint64_t> Parse(std::u16string_view text) const;
  bool Contains(uint64_t number) const;

  // Rounds a number of the range down to the minimum plus a multiple of the step.
  uint64_t Align(uint64_t number) const;
  // These leave the number as it is when the step would pass the limit.
  uint64_t StepUp(uint64_t number) const;
  uint64_t StepDown(uint64_t number) const;

 private:
  NumberRange(const NumberLimits& limits, ValueType type);

  bool IsLess(uint64_t a, uint64_t b) const;

  ValueType type_;
  Radix radix_;
  uint64_t minimum_;
  uint64_t maximum_;
  uint64_t step_;
};

}  // namespace toolkit
