#include "gui/toolkit/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gui/toolkit/text/text_measure.h"
#include "platform/base/text.h"
#include "platform/gfx/canvas.h"
#include "resources/fonts/fonts.h"
#include "tests/support/reference_picture.h"

namespace toolkit {
namespace {

using Texts = std::vector<std::string>;
using enum LineBreaking;

class TextLayoutTest : public testing::Test {
 protected:
  int Width(std::u16string_view text) const { return TextMeasureRun(text, font_); }

  Texts Lines(std::u16string_view text, int width, LineBreaking breaking = kWordWrap,
              int height = 9999) {
    layout_.SetText(text);
    layout_.LayOut({.font = font_, .breaking = breaking}, {0, 0, width, height});
    Texts lines;
    for (const TextLine& line : layout_.Lines()) {
      lines.push_back(ToAscii(layout_.Text().substr(line.start, line.end - line.start)));
    }
    return lines;
  }

  gfx::Bitmap Picture(std::u16string_view text) {
    gfx::Bitmap bitmap = *gfx::Bitmap::Create(60, 44);
    gfx::Canvas canvas{bitmap};
    Lines(text, 60);
    layout_.TextDrawLines(canvas, font_, {.color = kOwnColor});
    return bitmap;
  }

  static constexpr gfx::Color kOwnColor = 0xff123456;
  const std::unique_ptr<gfx::Typeface> typeface_ = gfx::Typeface::Create(resources::EmbeddedFont());
  const gfx::Font font_{typeface_.get(), 20};
  TextLayout layout_;
};

TEST_F(TextLayoutTest, BreaksLines) {
  EXPECT_EQ(Lines(u"abc def", Width(u"abc def")), (Texts{"abc def"}));
  EXPECT_EQ(Lines(u"abc def", Width(u"abc def") - 1), (Texts{"abc", "def"}));
  EXPECT_EQ(Lines(u"abc   ab", Width(u"abc")), (Texts{"abc  ", "ab"}));
  EXPECT_EQ(Lines(u"abc \n\nab", Width(u"abc")), (Texts{"abc ", "", "ab"}));
  EXPECT_EQ(Lines(u"0000000", Width(u"000") + 2), (Texts{"000", "000", "0"}));
  EXPECT_EQ(Lines(u"WW", 1), (Texts{"W", "W"}));
  EXPECT_EQ(Lines(u"a\nb\n", 100), (Texts{"a", "b", ""}));
  EXPECT_EQ(Lines(u"0000000", Width(u"000") + 2, kCharacterWrap), (Texts{"0000", "000"}));
  EXPECT_EQ(Lines(u"abc def", Width(u"abc de"), kOneLineAtWord), (Texts{"abc"}));
  EXPECT_EQ(Lines(u"abc def", Width(u"abc de"), kOneLineAtCharacter), (Texts{"abc de"}));
  EXPECT_EQ(Lines(u"a\nb\nc", 100, kWordWrap, 40), (Texts{"a", "b"}));
  EXPECT_EQ(Lines(u"abc", 0), Texts{});

  layout_.SetText(u"");
  EXPECT_EQ(layout_.TextLineCount({font_}, 100), 1U);
  EXPECT_EQ(layout_.TextLineCount({font_}, 0), 0U);
}

TEST_F(TextLayoutTest, StopsAtFiftyLines) {
  std::u16string text;
  for (size_t count = 1; count <= 60; ++count) {
    text += u"line\n";
    EXPECT_EQ(Lines(text, 100).size(), std::min<size_t>(count + 1, 50));
  }
  EXPECT_EQ(layout_.TextLineCount({font_}, 100), 60U);
}

TEST_F(TextLayoutTest, EscapesColorTheRestOfTheText) {
  const struct {
    std::u16string_view escape;
    gfx::Color color;
  } cases[] = {
      {u"\x1b[1;33;40m", 0xfffff100}, {u"\\x1b[1;33;40m", 0xfffff100},
      {u"\x1b[;45;m", 0xffffffff},    {u"\x1b[;42;m\x1b[;37;m", 0xff9e9e9e},
      {u"\x1b[;29;m", 0xff000000},    {u"\x1b[0;31m", kOwnColor},
      {u"\x1b[m", kOwnColor},         {u"\x1b[001;33;40m", kOwnColor},
  };
  for (const auto& [escape, color] : cases) {
    const gfx::Bitmap picture = Picture(u"■" + std::u16string{escape} + u"■\n■");
    EXPECT_EQ(picture.At(10, 11), kOwnColor);
    EXPECT_EQ(picture.At(30, 11), color) << ToAscii(escape);
    EXPECT_EQ(picture.At(10, 31), color) << ToAscii(escape);
  }
}

TEST_F(TextLayoutTest, OddCharactersAreHarmless) {
  EXPECT_EQ(Lines(u"a\x1b[1;3", 200), (Texts{"a\x1b[1;3"}));
  EXPECT_TRUE(SamePixels(Picture(u"a\tb\rc"), Picture(u"a b c")));
  // No font has these, so a pair and half of one each show as a single box.
  EXPECT_TRUE(SamePixels(Picture(u"a\U0001F600b"), Picture(u"a\xe000"
                                                           u"b")));
  EXPECT_TRUE(SamePixels(Picture(u"a\xd83d"), Picture(u"a\xe000")));
  EXPECT_EQ(TextFitCharsWordWrap(u"\U0001F600\U0001F600", font_, 1), 2U);
}

TEST_F(TextLayoutTest, BreaksJapaneseBetweenCharactersButNotBeforeStopsOrSmallKana) {
  const int width = Width(u"OS の起動");
  EXPECT_EQ(TextFitCharsWordWrap(u"OS の起動前に", font_, width), 6U);
  EXPECT_EQ(TextFitCharsWordWrap(u"OS の起動。", font_, width), 5U);
  EXPECT_EQ(TextFitCharsWordWrap(u"OS のキャッシュ", font_, width), 4U);
}

TEST_F(TextLayoutTest, MapsBetweenIndexesAndPositions) {
  ASSERT_EQ(Lines(u"000 0000\n0", Width(u"00000")), (Texts{"000", "0000", "0"}));
  const int digit = Width(u"0");
  const int first = layout_.Lines()[0].origin.y;
  EXPECT_EQ(layout_.CaretPosition(font_, 3), (gfx::Point{Width(u"000"), first}));
  EXPECT_EQ(layout_.CaretPosition(font_, 4), (gfx::Point{0, first + 20}));
  EXPECT_EQ(layout_.CaretPosition(font_, 10), (gfx::Point{digit, first + 40}));
  EXPECT_FALSE(layout_.CaretPosition(font_, 11));

  EXPECT_EQ(layout_.TextIndexNearestX(font_, 1, -5), 4U);
  EXPECT_EQ(layout_.TextIndexNearestX(font_, 1, digit + 2), 5U);
  EXPECT_EQ(layout_.TextIndexNearestX(font_, 1, 2 * digit - 2), 6U);
  EXPECT_EQ(layout_.TextIndexNearestX(font_, 1, 500), 8U);

  EXPECT_EQ(layout_.TextIndexFromX(font_, CaretMove::kUp, 1, digit + 2), 6U);
  EXPECT_EQ(layout_.TextIndexFromX(font_, CaretMove::kDown, 1, digit + 2), 5U);
  EXPECT_EQ(layout_.TextIndexFromX(font_, CaretMove::kDown, 1, digit), 5U);
  EXPECT_EQ(layout_.TextIndexFromX(font_, CaretMove::kDown, 1, 500), 8U);
  EXPECT_EQ(layout_.TextIndexFromX(font_, CaretMove::kDown, 2, 500), 10U);
}

}  // namespace
}  // namespace toolkit
