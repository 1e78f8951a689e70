// A value on the stack of the IFR expression evaluator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "forms/ifr/opcode_layouts.h"

namespace forms {

// Texts are held here rather than as HII strings, which could never be freed again.
struct EXPR_VALUE {
  static EXPR_VALUE Number(uint64_t number, ValueType type = ValueType::kUint64) {
    return {type, number, std::nullopt};
  }
  static EXPR_VALUE Boolean(bool value) { return Number(value ? 1 : 0, ValueType::kBoolean); }
  static EXPR_VALUE Text(std::optional<std::u16string> text) {
    return {ValueType::kString, 0, std::move(text)};
  }

  bool operator==(const EXPR_VALUE&) const = default;

  bool IsInteger() const { return type <= ValueType::kUint64; }
  // An integer, a boolean, a time or a date.
  bool IsScalar() const { return type <= ValueType::kDate; }
  bool IsString() const { return type == ValueType::kString; }
  bool IsTrue() const { return IsScalar() && number != 0; }

  ValueType type = ValueType::kUndefined;
  uint64_t number = 0;
  std::optional<std::u16string> text;  // None for a string id that names no text.
};

// Negative, zero or positive as `a` is less than, equal to or greater than `b`; none when they
// cannot be compared. Numbers are compared by the sign of their wrapping difference.
std::optional<int> CompareValues(const EXPR_VALUE& a, const EXPR_VALUE& b);

}  // namespace forms
