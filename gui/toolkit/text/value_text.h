// Turns the values that controls hold into the texts that they show, and typed texts into values.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gui/toolkit/values/value.h"

namespace toolkit {

// The number cut to the type's width; signed types are sign-extended. Nothing for other types.
std::optional<uint64_t> ReadIntegerOfType(const Value& value, ValueType type);

// Nothing for a type without a text form.
std::optional<std::u16string> ValueToText(const Value& value, ValueType type,
                                          Radix radix = Radix::kSignedDecimal);

// An unknown radix gives an empty text.
std::u16string IntegerToText(uint64_t number, Radix radix);

// A 64-bit number for every integer type, a copy for a text that can be edited. Empty for the other
// types, and for a text that should be hexadecimal and is not. Decimal input ends at the first
// character that is no digit, and saturates.
Value TextToValue(std::u16string_view text, ValueType type, Radix radix);

// An empty text is 0. Nothing for a character that is no digit, or for more than 64 bits.
std::optional<uint64_t> HexTextToUint64(std::u16string_view text);

// The characters that the number takes, its sign included; 0 has none.
uint16_t DigitCount(const Value& value, Radix radix, ValueType type);

}  // namespace toolkit
