#include "engine/startup/version_strings.h"

#include "platform/base/format.h"
#include "platform/hii/language.h"
#include "platform/hii/strings.h"
#include "resources/build_settings.h"
#include "resources/strings/post.h"

namespace engine {
namespace {

// The strings print the year with "%04x", so each of its digits becomes a hexadecimal one.
constexpr uint32_t BuildYear() {
  uint32_t year = 0;
  for (const char digit : settings::kBuildYearText) year = year << 4 | (digit - '0');
  return year;
}

bool FillIn(EFI_STRING_ID id, const Language& language,
            std::initializer_list<FormatArgument> values) {
  const auto text = FindLocalizedString(EngineHiiHandle(), id, language.code);
  if (!text) return false;
  SetLanguageString(EngineHiiHandle(), id, language.code, FormatStringVa(*text, values));
  return true;
}

}  // namespace

void UpdateVersionStrings() {
  for (const Language& language : LanguageTable()) {
    const bool filled = FillIn(str::VersionLine, language,
                               {settings::kEngineVersionMajor, settings::kEngineVersionMinor,
                                settings::kEngineVersionBuild, BuildYear()}) &&
                        FillIn(str::SetupTitle, language, {BuildYear()});
    if (!filled) return;
  }
}

}  // namespace engine
