#include "gui/toolkit/text/value_text.h"

#include <gtest/gtest.h>

#include "platform/base/text.h"

namespace toolkit {
namespace {

using enum ValueType;
using enum Radix;

std::string Shown(const Value& value, ValueType type, Radix radix = kSignedDecimal) {
  return ToAscii(ValueToText(value, type, radix).value_or(u"(none)"));
}

TEST(ValueText, NumbersFollowTheirTypeAndRadix) {
  const struct {
    Value value;
    ValueType type;
    Radix radix;
    std::string text;
  } cases[] = {
      {255, kUint32, kHexadecimal, "FF"},
      {-5, kInt32, kSignedDecimal, "-5"},
      {0x1fb, kInt8, kSignedDecimal, "-5"},
      {0x1fb, kUint8, kSignedDecimal, "251"},
      {0x18000, kInt16, kSignedDecimal, "-32768"},
      {INT64_MIN, kInt64, kSignedDecimal, "-9223372036854775808"},
      {UINT64_MAX, kUint64, kUnsignedDecimal, "18446744073709551615"},
      {7, kUint16, Radix{48}, ""},
  };
  for (const auto& [value, type, radix, text] : cases) {
    EXPECT_EQ(Shown(value, type, radix), text);
    EXPECT_EQ(DigitCount(value, radix, type), text.size()) << text;
  }
  EXPECT_EQ(Shown(0, kUint8, kHexadecimal), "0");
  EXPECT_EQ(DigitCount(0, kHexadecimal, kUint8), 0);
}

TEST(ValueText, OtherTypes) {
  const EFI_TIME time{.Year = 2021, .Month = 3, .Day = 7, .Hour = 9, .Minute = 5, .Second = 2};
  EXPECT_EQ(Shown(time, kDate), "03/07/2021");
  EXPECT_EQ(Shown(time, kTime), "09:05:02");
  EXPECT_EQ(Shown(time, kShortTime), "09:05");
  EXPECT_EQ(Shown(EFI_TIME{.Year = 65535, .Month = 255, .Day = 255}, kDate), "255/255/65535");
  EXPECT_EQ(Shown(7, kBoolean), "1");
  EXPECT_EQ(Shown(u"Boot", kReadOnlyText), "Boot");
  EXPECT_EQ(Shown(u"Boot", kNone), "(none)");
}

TEST(ValueText, ReadsTypedNumbersExactly) {
  const struct {
    std::u16string_view text;
    Radix radix;
    std::optional<uint64_t> number;
  } cases[] = {
      {u"1a", kHexadecimal, 26},
      {u"1A", kUnsignedDecimal, 1},
      {u"", kHexadecimal, 0},
      {u"1G", kHexadecimal, {}},
      {u"0FFFFFFFFFFFFFFFF", kHexadecimal, UINT64_MAX},
      {u"10000000000000000", kHexadecimal, {}},
      {u" -12x", kSignedDecimal, -12},
      {u"x", kSignedDecimal, 0},
      {u"\u0131", kSignedDecimal, 0},
      {u"18446744073709551614", kUnsignedDecimal, UINT64_MAX - 1},
      {u"18446744073709551616", kUnsignedDecimal, UINT64_MAX},
      {u"9223372036854775808", kSignedDecimal, INT64_MAX},
      {u"-99999999999999999999", kSignedDecimal, INT64_MIN},
  };
  for (const auto& [text, radix, number] : cases) {
    const Value value = TextToValue(text, kUint32, radix);
    EXPECT_EQ(value.IsNumber() ? std::optional{value.Number()} : std::nullopt, number)
        << ToAscii(text);
  }
  EXPECT_EQ(Shown(TextToValue(u"FFFFFFFFFFFFFFFE", kUint64, kHexadecimal), kUint64, kHexadecimal),
            "FFFFFFFFFFFFFFFE");
}

TEST(ValueText, OnlyEditableTextsBecomeValues) {
  EXPECT_EQ(ToAscii(TextToValue(u"12", kPassword, kSignedDecimal).Text()), "12");
  for (const ValueType type : {kReadOnlyText, kBoolean, kDate, kShortTime, kNone}) {
    EXPECT_TRUE(TextToValue(u"12", type, kSignedDecimal).IsEmpty());
  }
}

}  // namespace
}  // namespace toolkit
