// Looking up, setting and measuring HII strings.

#include "platform/hii/strings.h"

#include <gtest/gtest.h>

#include "platform/base/byte_writer.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/language.h"
#include "platform/hii/text_metrics.h"
#include "platform/variables/global_variables.h"
#include "resources/string_package.h"
#include "tests/fake/machine.h"
#include "tests/support/printers.h"

namespace {

constexpr EFI_STRING_ID kLanguageName = 1;
constexpr EFI_STRING_ID kTranslated = 2;
constexpr EFI_STRING_ID kEnglishOnly = 3;
constexpr EFI_STRING_ID kFrenchOnly = 4;

void ChooseLanguage(std::string_view code) {
  ASSERT_EQ(WriteVariable(kPlatformLangVariable, kStoredRuntime,
                          ByteWriter{}.TerminatedAscii(code).View()),
            EFI_SUCCESS);
}

class StringsTest : public testing::Test {
 protected:
  fake::Machine machine_;
  // French comes first, so that falling back on the package's first language would show.
  EFI_HII_HANDLE package_ = machine_.hii().Add(
      {.strings = {
           {"fr-FR",
            {{kLanguageName, u"Français"}, {kTranslated, u"Démarrage"}, {kFrenchOnly, u"Seul"}}},
           {"en-US",
            {{kLanguageName, u"English"},
             {kTranslated, u"Boot"},
             {kEnglishOnly, u"ab\r\nabcd"}}}}});
};

TEST_F(StringsTest, TextsFollowTheStoredLanguageAndAreEnglishWithoutOne) {
  machine_.variables().Erase(kPlatformLangVariable);
  EXPECT_EQ(GetLocalizedString(package_, kTranslated), u"Boot");
  ChooseLanguage("fr-FR");
  EXPECT_EQ(GetLocalizedString(package_, kTranslated), u"Démarrage");
  EXPECT_EQ(GetLocalizedString(package_, kTranslated, "en"), u"Boot");
  ChooseLanguage("de-DE");
  EXPECT_EQ(GetLocalizedString(package_, kTranslated), u"Boot");
  ChooseLanguage("fr");
  EXPECT_EQ(GetLocalizedString(package_, kTranslated), u"Démarrage");
  DeleteVariable(kPlatformLangVariable);
  EXPECT_EQ(GetLocalizedString(package_, kTranslated), u"Boot");
}

TEST_F(StringsTest, AMissingTranslationComesFromALanguageThatHasIt) {
  EXPECT_EQ(GetLocalizedString(package_, kFrenchOnly), u"Seul");
  ChooseLanguage("fr-FR");
  EXPECT_EQ(GetLocalizedString(package_, kEnglishOnly), u"ab\r\nabcd");
  EXPECT_EQ(FindLocalizedString(package_, 99).Status(), EFI_NOT_FOUND);
  EXPECT_FALSE(FindLocalizedString(nullptr, kTranslated));
}

TEST_F(StringsTest, ANewStringHasOneIdInEveryLanguage) {
  const std::u16string long_text(1000, u'x');
  const EFI_STRING_ID id = SetStringAllLanguages(package_, 0, long_text);
  EXPECT_EQ(id, kFrenchOnly + 1);
  EXPECT_EQ(GetLocalizedString(package_, id), long_text);
  EXPECT_EQ(machine_.hii().StringOf(package_, id, "fr-FR"), long_text);

  EXPECT_EQ(SetLanguageString(package_, id, "fr", u"Autre"), id);
  EXPECT_EQ(machine_.hii().StringOf(package_, id, "fr-FR"), u"Autre");
  EXPECT_EQ(machine_.hii().StringOf(package_, id, "en-US"), long_text);
  EXPECT_EQ(SetLanguageString(package_, id, "ja-JP", u"?"), kNoString);
}

TEST_F(StringsTest, TheDriversOwnPackageRegistersAndNamesItsLanguages) {
  const auto published = resources::PublishStringPackage(machine_.image());
  ASSERT_EQ(RegisterEngineStrings(machine_.image()), EFI_SUCCESS);
  const Language& french = LanguageTable().back();
  EXPECT_EQ(french.code, "fr-FR");
  EXPECT_EQ(GetLocalizedString(french.name_id), u"Français");

  UnregisterEngineStrings();
  EXPECT_EQ(machine_.hii().handles(), std::vector{package_});
}

TEST_F(StringsTest, WidthsAreCountedInWholeNarrowCells) {
  machine_.font().SetGlyphWidth(u'w', 12);
  machine_.font().SetGlyphWidth(u'?', 0);
  EXPECT_EQ(GetTextWidth(u"ab"), 38U);
  EXPECT_EQ(GetTextWidth(u"語"), 38U);
  EXPECT_EQ(GetTextWidth(u"w"), 19U);
  EXPECT_EQ(GetTextWidth(u"ww"), 57U);
  EXPECT_EQ(GetTextWidth(u"a?"), 38U);
  EXPECT_EQ(GetStringCellWidth(package_, kNoString), 0U);
  EXPECT_EQ(GetStringMaxLineCells(package_, kEnglishOnly), 4U);

  // The glyphs that are known need no font; the first that fails ends the walk.
  machine_.font().glyph_fault().FailAlways();
  EXPECT_EQ(GetTextWidth(u"abzab"), 38U);
  EXPECT_EQ(machine_.pool().live_blocks(), 0U);
}

TEST_F(StringsTest, RenderingGivesAPictureOfTheLineAndNeverLeaks) {
  constexpr EFI_GRAPHICS_OUTPUT_BLT_PIXEL kInk{1, 2, 3, 0};
  constexpr EFI_GRAPHICS_OUTPUT_BLT_PIXEL kPaper{4, 5, 6, 0};
  for (size_t failing = 1;; ++failing) {
    machine_.pool().allocation_fault().FailNth(failing);
    const auto picture = RenderStringToImage(u"a 語", kInk, kPaper);
    EXPECT_EQ(machine_.pool().live_blocks(), 0U);
    if (machine_.pool().allocation_fault().struck()) {
      EXPECT_EQ(picture.Status(), EFI_OUT_OF_RESOURCES);
      continue;
    }
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 32U);
    EXPECT_EQ(picture->height, 19U);
    EXPECT_EQ(picture->pixels[0], kInk);
    EXPECT_EQ(picture->pixels[8], kPaper);
    break;
  }
}

TEST(HiiProtocolsTest, EachOfTheFourIsRequired) {
  for (const EFI_GUID& missing :
       {EFI_HII_FONT_PROTOCOL::kGuid, EFI_HII_DATABASE_PROTOCOL::kGuid,
        EFI_HII_STRING_PROTOCOL::kGuid, EFI_HII_CONFIG_ROUTING_PROTOCOL::kGuid}) {
    fake::Machine machine{{.without = {missing}}};
    const EFI_HII_HANDLE package = machine.hii().Add({.strings = {{"en-US", {{1, u"English"}}}}});
    EXPECT_EQ(LocateHiiProtocols(), EFI_NOT_FOUND);
    EXPECT_EQ(GetLocalizedString(package, 1), u"");
    EXPECT_EQ(SetLanguageString(package, 1, "en-US", u"x"), kNoString);
  }
}

TEST(HiiProtocolsTest, TheOlderCollationProtocolWillDo) {
  const fake::Machine machine{{.without = {EFI_UNICODE_COLLATION_PROTOCOL::kGuid}}};
  EXPECT_NE(LocateUnicodeCollation(), nullptr);
}

TEST(LanguageMatchTest, AFullMatchWinsAndOtherwiseTheLastPartialOne) {
  const struct {
    std::string_view supported, first, second;
    std::optional<std::string> expected;
  } cases[] = {
      {"fr-FR;en-US", "de-DE", "en-US", "en-US"},
      {"en-US;fr-FR", "fr", "en-US", "fr-FR"},
      {"en-GB;en-AU", "en-US", "", "en-AU"},
      {"en-GB;en-US;en-AU", "en-US", "", "en-US"},
      {"fr;en", "en-US", "", "en"},
      {"en-US;fr-FR", "", "fr-FR;en-US", "fr-FR"},
      {"es-ES", "en-US", "", std::nullopt},
      {"", "en-US", "", std::nullopt},
  };
  for (const auto& [supported, first, second, expected] : cases) {
    EXPECT_EQ(BestLanguageMatch(supported, {first, second}), expected) << supported << " " << first;
  }
}

}  // namespace
