// The language that the user has chosen, and the ones on offer. Codes are such as "en-US".
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uefi/types.h"

inline constexpr std::string_view kDefaultLanguage = "en-US";

// `PlatformLang`, or the default when it cannot be read. The value is cached; WriteVariable
// refreshes it.
std::string GetPlatformLanguage();
void RefreshPlatformLanguage();

// The entry of a ';'-separated list that suits the first candidate that any entry suits.
std::optional<std::string> BestLanguageMatch(std::string_view supported,
                                             std::initializer_list<std::string_view> candidates);

struct Language {
  std::string code;
  // What the language calls itself.
  std::u16string name;
  // A string of the driver's package that reads as `name` whatever the current language is.
  EFI_STRING_ID name_id = 0;
};

// The languages of `PlatformLangCodes`; built on first use and anew by BuildLanguageTable.
const std::vector<Language>& LanguageTable();
void BuildLanguageTable();
