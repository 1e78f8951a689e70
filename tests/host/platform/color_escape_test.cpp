#include "platform/text/color_escape.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorEscape, FieldsChangeTheTextsOwnAttribute) {
  constexpr uint8_t kWhiteOnBlue = 0x1F;
  const std::pair<std::u16string_view, uint8_t> cases[] = {
      {u"\x1b[1;31;42m", 0x2C}, {u"\x1b[1;33;m", 0x1E},
      {u"\x1b[;33;m", 0x16},  // A foreground alone drops the intensity.
      {u"\x1b[0;;m", 0x17},     {u"\x1b[m", kWhiteOnBlue},
      {u"\x1b[31m", 0x0F},  // The last field is the background, and 31 is none.
  };
  for (const auto& [text, attribute] : cases) {
    const auto escape = ParseColorEscape(text);
    ASSERT_TRUE(escape);
    EXPECT_EQ(escape->length, text.size());
    EXPECT_EQ(escape->ApplyTo(kWhiteOnBlue), attribute);
  }
  EXPECT_FALSE(ParseColorEscape(u"\x1b[1;31;44"));
  EXPECT_FALSE(ParseColorEscape(u"\x1b[1;31;4444m"));
}

TEST(ColorEscape, StrippingRemovesRealAndSpeltOutEscapes) {
  EXPECT_EQ(StripAnsiEscapes(u"x\\x1b[1;33;mF5\x1b[m!"), u"xF5!");
  EXPECT_EQ(StripAnsiEscapes(u"open \x1b[1;3"), u"open \x1b[1;3");
}

}  // namespace
