#include "gui/toolkit/text/font_table.h"

#include <gtest/gtest.h>

#include "resources/fonts/fonts.h"
#include "tests/fake/machine.h"

namespace toolkit {
namespace {

using namespace resources;

TEST(FontTable, FallsBackToTheFirstFontAndThenToTheEmbeddedOne) {
  fake::Machine machine;
  FontTable& fonts = FontTable::GetInstance();
  const gfx::Typeface* embedded = fonts.Find();
  ASSERT_TRUE(embedded && embedded->HasGlyph(U'A'));

  auto& volume = machine.firmware().main();
  volume.AddSection(kTextFont, {EFI_SECTION_RAW, ToVector(EmbeddedFont())});
  volume.AddSection(kSupplementFont, {EFI_SECTION_RAW, Bytes(100, 0xff)});
  volume.AddSection(kSmallPrintFont, {EFI_SECTION_RAW, ToVector(EmbeddedFont())});
  fonts.LoadFonts();
  const gfx::Typeface* first = fonts.Find(kTextFont);
  EXPECT_NE(first, embedded);
  EXPECT_EQ(fonts.Find(), first);
  EXPECT_EQ(fonts.Find(kSupplementFont), first);
  EXPECT_NE(fonts.Find(kSmallPrintFont), first);

  fonts.ReleaseFonts();
  EXPECT_EQ(fonts.Find(kSmallPrintFont), embedded);
}

}  // namespace
}  // namespace toolkit
