// Turns the values that controls hold into the texts that they show, and typed
// texts into values.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

namespace toolkit {

// How the bytes of a value are to be read.
enum class ValueType : uint32_t {
  kNone = 0,
  kUint8 = 101,
  kUint16 = 102,
  kUint32 = 103,
  kUint64 = 104,
  kString = 105, // UCS-2 up to a terminator, like the three other text types.
  kOptionText = 106,
  kBoolean = 107,
  kDate = 108, // An EFI_TIME, like the two time types.
  kTime = 109,
  kInt8 = 110,
  kInt16 = 111,
  kInt32 = 112,
  kInt64 = 113,
  kPassword = 114,
  kReadOnlyText = 115,
  kTimeWithoutSeconds = 116,
};

enum class NumberFormat : uint8_t {
  kSignedDecimal = 0,
  kUnsignedDecimal = 16,
  kHexadecimal = 32
};

// Signed types are sign-extended. Nothing for another type than an integer, or
// too few bytes.
std::optional<uint64_t> ReadIntegerOfType(ByteSpan value, ValueType type);

// Nothing for a type without a text form, or too few bytes. An unknown format
// gives an empty text.
std::optional<std::u16string>
ValueToText(ByteSpan value, ValueType type,
            NumberFormat format = NumberFormat::kSignedDecimal);
std::u16string IntegerToText(uint64_t value, NumberFormat format);

// Eight bytes for every integer type, a terminated copy for an editable text.
// Nothing for the other types and for a text that is not a hexadecimal number
// where one is needed.
std::optional<Bytes> TextToValue(std::u16string_view text, ValueType type,
                                 NumberFormat format);

// An empty text is 0. Nothing for a character that is no digit, or for more
// than 64 bits.
std::optional<uint64_t> HexTextToUint64(std::u16string_view text);

// The characters that the value takes, its sign included; 0 has none.
uint16_t DigitCount(ByteSpan value, NumberFormat format, ValueType type);

} // namespace toolkit
