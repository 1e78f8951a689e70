// Formatting and reading text.

#include "platform/base/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "platform/base/format.h"
#include "tests/support/printers.h"

namespace {

TEST(FormatTest, ConversionsFollowTheFirmwaresRulesAndNotThoseOfC) {
  constexpr EFI_GUID kGuid = "0BE4DF61-03CA-01D2-AA0D-00E098032B8C"_guid;
  const std::pair<std::u16string, std::u16string_view> cases[] = {
      {FormatString(u"%05x|%X|%5d|%*d", 0x1F, 0xAB, 42, 3, 7), u"0001f|AB|   42|  7"},
      {FormatString(u"%d %x", -1, -1), u"-1 ffffffff"},
      {FormatString(u"%d %ld %lx", 1LL << 32, INT64_MIN, -1LL),
       u"0 -9223372036854775808 ffffffffffffffff"},
      {FormatString(u"%8s|%S|%a|%c", u"é", "b", "c", u'語'), u"é|b|c|語"},
      {FormatString(u"%u %5q %d%%", 1), u"u q 1%"},
      {FormatString(u"%g", kGuid), u"0be4df61-03ca-01d2-aa0d-00e098032b8c"},
      {FormatString(u"%G", kGuid), u"0BE4DF61-03CA-01D2-AA0D-00E098032B8C"},
      {FormatString(u"a%s%"), u"a"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, EveryClassOfStatusHasItsNames) {
  const std::pair<uint64_t, std::u16string_view> cases[] = {
      {0, u"EFI_SUCCESS"},
      {4, u"EFI_WARN_BUFFER_TOO_SMALL"},
      {5, u"Status Code(5)"},
      {0x800000000000000E, u"EFI_NOT_FOUND"},
      {0x800000000000001C, u"EFI_END_OF_MEDIA"},
      {0x800000000000001E, u"EFI_UNDEFINED_30"},
      {0x8000000000000021, u"EFI_COMPROMISED_DATA"},
      {0x800000000000002A, u"Status Code(2A)"},
      {0xA000000000000002, u"EFI_NOT_AVAILABLE_YET"},
      {0xC000000000000001, u"EFI_DBE_EOF"},
  };
  for (const auto& [status, name] : cases) EXPECT_EQ(FormatString(u"%r", status), name);
}

TEST(FormatTest, ABufferCutsTheTextAndIsTerminated) {
  char16_t buffer[3] = {u'x', u'x', u'x'};
  EXPECT_EQ(FormatStringN(buffer, u"%d", 456), 2U);
  EXPECT_EQ(ViewOf(buffer), u"45");
  EXPECT_EQ(FormatStringN(std::span{buffer, 1}, u"%d", 456), 0U);
  EXPECT_EQ(ViewOf(buffer), u"");
}

TEST(TextTest, NumbersSaturateAndStopAtTheFirstOtherCharacter) {
  size_t end = 0;
  EXPECT_EQ(WideTextToInt(u" \t-12x3", &end), -12);
  EXPECT_EQ(end, 5U);
  EXPECT_EQ(WideTextToInt(u"+99999999999999999999999"), INT32_MAX);
  EXPECT_EQ(WideTextToInt(u"-2147483649"), INT32_MIN);
}

}  // namespace
