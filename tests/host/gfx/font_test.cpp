/*
 * Checks text drawing, glyph lookup, and the reading of font files and UTF-16. CutSupplement
 * builds small fonts for East Asian characters that the embedded font does not supply. A typeface
 * made from such a font lends its glyphs to others while it exists, so a test keeps it alive
 * without naming it in a draw call.
 */
#include "platform/gfx/font.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/gfx/canvas.h"
#include "resources/fonts/fonts.h"
#include "tests/fake/folders.h"
#include "tests/support/reference_picture.h"

namespace gfx {
namespace {

// Runs the build's own tool; empty when that fails.
Bytes CutSupplement(const std::string& characters) {
  const std::string stem = testing::TempDir() + "supplement-" + std::to_string(getpid());
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the tool starts.
  std::ofstream{stem + ".txt"} << characters;
  const std::string command = "cd '" + fake::SourcePath("") +
                              "' && /usr/bin/python3 -m tools.fonts.cut_font supplement " + stem +
                              ".ttf " + stem + ".txt 2>/dev/null";
  const bool succeeded = std::system(command.c_str()) == 0;
  const Bytes font = fake::ReadHostFile(stem + ".ttf");
  std::remove((stem + ".txt").c_str());
  std::remove((stem + ".ttf").c_str());
  return succeeded ? font : Bytes{};
}

TEST(Font, DrawsTextInEveryScriptAndStyle) {
  const Bytes supplement_file = CutSupplement("日本語한국어简体繁體中文");
  const auto text = Typeface::Create(resources::EmbeddedFont());
  const auto supplement = Typeface::Create(supplement_file);
  ASSERT_TRUE(text && supplement);

  Bitmap bitmap = *Bitmap::Create(330, 100);
  Canvas canvas{bitmap};
  canvas.Clear(0xff2b2c2d);
  const Paint white{.color = kWhite};
  canvas.DrawText(u"Français Español Русский 45°C ←↑→↓ ✓", {4, 14}, {text.get(), 12}, white);
  canvas.DrawText(u"Boot Priority: Disk 1.250 V, Jägerstraße", {4, 34}, {text.get(), 14}, white);
  canvas.DrawText(u"日本語 한국어 简体中文 繁體中文", {4, 58}, {text.get(), 18}, white);
  canvas.DrawText(u"Glow", {4, 88}, {text.get(), 22},
                  {.color = 0xff1cecfe, .blur = {4, BlurStyle::kSolid}});
  canvas.Rotate(-20, {90, 94});
  canvas.DrawText(u"900 rpm", {90, 94}, {text.get(), 16}, white);
  EXPECT_TRUE(MatchesReference(bitmap, "gfx/text"));
}

TEST(Font, BorrowsGlyphsOnlyWhileTheLenderLives) {
  const auto text = Typeface::Create(resources::EmbeddedFont());
  const Font font{text.get(), 20};
  // Measured before a lender exists, to compare with the time after it is gone: a borrowed glyph
  // must not linger in the font.
  const int32_t missing_advance = font.GlyphOf(U'語').advance;
  {
    const Bytes file = CutSupplement("語");
    const auto lender = Typeface::Create(file);
    EXPECT_EQ(font.GlyphOf(U'語').advance, 20 * kFixedOne);
  }
  EXPECT_EQ(font.GlyphOf(U'語').advance, missing_advance);
  // If the missing glyph were also one em wide, the checks above would prove nothing.
  EXPECT_NE(missing_advance, 20 * kFixedOne);
}

TEST(Font, CuttingFailsOnACharacterThatNoFontHas) {
  EXPECT_TRUE(CutSupplement("語\U000E0FFF").empty());
}

TEST(Font, GlyphsSurviveAFullCache) {
  const auto text = Typeface::Create(resources::EmbeddedFont());
  const Font font{text.get(), 400};
  const Rect first = font.GlyphOf(U'W').mask.Bounds();
  // 94 large glyphs push against the cache, and 'W' must still come out the same afterwards.
  for (char32_t c = U'!'; c <= U'~'; ++c) EXPECT_FALSE(font.GlyphOf(c).mask.Bounds().IsEmpty());
  EXPECT_EQ(font.GlyphOf(U'W').mask.Bounds(), first);
}

TEST(Font, RefusesWhatIsNotAFont) {
  EXPECT_FALSE(Typeface::Create({}));
  EXPECT_FALSE(Typeface::Create(resources::EmbeddedFont().first(100)));
  EXPECT_FALSE(Typeface::Create(Bytes(5000, 0x41)));
}

TEST(Font, ReadsSurrogatePairsAndLoneHalves) {
  // The literal is split because \xd83da would be read as one number. The first pair gives 0x10000
  // + (0x3d << 10) + 0x200 = 0x1f600. A high half before 'a' or at the end stands alone, without
  // taking what follows.
  std::u16string_view text =
      u"\xd83d\xde00\xd83d"
      u"a\xde00\xd83d";
  for (const char32_t expected : {0x1f600, 0xd83d, 0x61, 0xde00, 0xd83d}) {
    EXPECT_EQ(uint32_t{TakeCodePoint(text)}, uint32_t{expected});
  }
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace gfx
