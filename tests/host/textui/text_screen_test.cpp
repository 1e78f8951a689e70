#include "textui/screen/text_screen.h"

#include <gtest/gtest.h>

#include "tests/fake/machine.h"
#include "textui/screen/drawing.h"
#include "textui/screen/text_mode.h"
#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

constexpr Attribute kWhiteOnBlue = 0x1F;
constexpr char16_t kWideGlyph = u'語';

class TextScreenTest : public testing::Test {
 protected:
  TextScreenTest() {
    AllocateTextScreens();
    SetTextModeToScreenSize();
  }

  // What the flush of the whole screen sends to the console.
  std::u16string Flush() {
    const size_t before = console_.transcript().size();
    MarkScreenDirty();
    FlushScreenBuffer();
    return console_.transcript().substr(before);
  }

  fake::Machine machine_;
  fake::TextConsole& console_ = machine_.console();
};

TEST_F(TextScreenTest, WrapsAtBlanksAndLineEndsAndCarriesTheColour) {
  const struct {
    std::u16string_view text;
    size_t width;
    std::vector<std::u16string> lines;
  } cases[] = {
      {u"alpha beta", 6, {u"alpha", u"beta"}},
      {u"abcdefghijkl", 5, {u"abcde", u"fghij", u"kl"}},
      {u"a\r\n\nb\n", 5, {u"a", u"", u"b"}},
      {u"\x1b[1;31;mab cd\n\x1b[mef", 4, {u"\x1b[1;31;mab", u"\x1b[1;31;mcd", u"\x1b[mef"}},
      {u"語語語", 5, {u"語語", u"語"}},
      {u"語a", 0, {u"語", u"a"}},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(WrapString(text, width), lines);
}

TEST_F(TextScreenTest, StringsTakeColoursRunOnAndStopAtTheLastCell) {
  DrawString(98, 0, u"a\x1b[1;33;mb\x1b[mc", kWhiteOnBlue);
  DrawString(0, 31, u"below", kWhiteOnBlue);
  DrawString(97, 30, u"past the end", kWhiteOnBlue);
  Flush();

  EXPECT_EQ(console_.At(98, 0).attribute, kWhiteOnBlue);
  EXPECT_EQ(console_.At(99, 0).attribute, 0x1E);
  EXPECT_EQ(console_.Row(1), u"c");
  EXPECT_EQ(console_.At(1, 1).attribute, kClearAttribute);
  // The bottom-right cell is left out, so nothing has scrolled.
  EXPECT_EQ(console_.Row(30), std::u16string(97, u' ') + u"pa");
  EXPECT_EQ(console_.At(98, 0).character, u'a');
}

TEST_F(TextScreenTest, OnlyCentredTextIsCutToItsSpan) {
  DrawAlignedString(2, 8, 0, Alignment::kCenter, u"abc", kKeepAttribute);
  DrawAlignedString(2, 8, 1, Alignment::kCenter, u"abcdefgh", kKeepAttribute);
  DrawAlignedString(2, 8, 2, Alignment::kRight, u"abc", kKeepAttribute);
  DrawAlignedString(2, 8, 3, Alignment::kRight, u"abcdefghij", kKeepAttribute);
  DrawMultiLineString({1, 4, 4, 2}, u"ab\n\ncd ef gh", kKeepAttribute);
  Flush();
  EXPECT_TRUE(
      console_.Text().starts_with(u"   abc\n  abcdef\n     abc\n  abcdefghij\n ab\n cd\n\n"));
}

TEST_F(TextScreenTest, BoxesHaveFrameAndShadowAndSpareTheLastRowAndColumn) {
  FillRectangle({0, 0, 1000, 1000}, 0x70);
  DrawBox({1, 1, 4, 3}, kWhiteOnBlue, {.frame = true, .shadow = true});
  Flush();

  EXPECT_TRUE(console_.Text().starts_with(u"\n ┌──┐\n │  │\n └──┘\n"));
  EXPECT_EQ(console_.At(1, 1).attribute, kWhiteOnBlue);
  EXPECT_EQ(console_.At(6, 4).attribute, 0x00);
  EXPECT_EQ(console_.At(98, 29).attribute, 0x70);
  EXPECT_EQ(console_.At(99, 29).attribute, kClearAttribute);
  EXPECT_EQ(console_.At(98, 30).attribute, kClearAttribute);
}

TEST_F(TextScreenTest, AFlushSendsOnlyWhatChanged) {
  Flush();
  EXPECT_EQ(Flush(), u"");

  DrawString(60, 3, u"x", kKeepAttribute);
  EXPECT_EQ(Flush(), u"x");
  EXPECT_EQ(console_.At(60, 3).character, u'x');

  // A short unchanged head is cheaper to write than to skip.
  DrawString(2, 4, u"y", kKeepAttribute);
  EXPECT_EQ(Flush(), u"  y");

  // The cell behind a wide glyph is its right half: not sent with it, but redrawn after it.
  DrawString(40, 5, std::u16string{kWideGlyph}, kKeepAttribute);
  EXPECT_EQ(Flush(), std::u16string{kWideGlyph});
  DrawString(40, 5, u"n", kKeepAttribute);
  EXPECT_EQ(Flush(), u"n ");
}

TEST_F(TextScreenTest, RestoringRedrawsAConsoleThatWasDrawnOver) {
  DrawString(0, 2, u"kept", kKeepAttribute);
  Flush();
  SavedScreen saved = SaveScreen();
  ClearScreenAndConsole();
  RestoreScreen(std::move(saved));
  EXPECT_EQ(console_.Row(2), u"kept");
}

TEST_F(TextScreenTest, WithoutAMatchingModeTheScreenFallsBackAndKeepsItsText) {
  SetPostScreenSize({90, 28});
  DrawString(3, 2, u"kept", kKeepAttribute);
  SetTextModeToScreenSize();
  Flush();
  EXPECT_EQ(PostScreenSize(), kFallbackScreenSize);
  EXPECT_EQ(console_.Row(2), u"   kept");
}

}  // namespace
}  // namespace textui
