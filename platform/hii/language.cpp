#include "platform/hii/language.h"

#include <algorithm>

#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "platform/variables/global_variables.h"

namespace {

// Every string package begins with the name of its language.
constexpr EFI_STRING_ID kLanguageNameString = 1;

struct Languages {
  std::string cached_platform_lang;
  std::vector<Language> table;
};

std::string ReadAsciiVariable(const VariableId& id) {
  return AsciiFromBytes(ReadVariableAlloc(id).ValueOr({}));
}

// An entry suits when the candidate is a prefix of it, or when the two agree up to the candidate's
// first '-'. Of several partial matches the last one wins.
std::optional<std::string> MatchCandidate(std::string_view supported, std::string_view candidate) {
  candidate = candidate.substr(0, candidate.find(';'));
  if (candidate.empty()) return std::nullopt;
  std::optional<std::string> match;
  for (const std::string_view entry : Split(supported, ";")) {
    if (entry.starts_with(candidate)) return std::string{entry};
    const auto first_difference =
        std::mismatch(candidate.begin(), candidate.end(), entry.begin(), entry.end()).first;
    const auto equal = static_cast<size_t>(first_difference - candidate.begin());
    if (equal > 0 && candidate.find('-') <= equal) match = entry;
  }
  return match;
}

}  // namespace

std::string GetPlatformLanguage() {
  std::string& cached = Instance<Languages>().cached_platform_lang;
  if (cached.empty()) cached = ReadAsciiVariable(kPlatformLangVariable);
  return cached.empty() ? std::string{kDefaultLanguage} : cached;
}

void RefreshPlatformLanguage() {
  if (auto* languages = ExistingInstance<Languages>()) languages->cached_platform_lang.clear();
}

std::optional<std::string> BestLanguageMatch(std::string_view supported,
                                             std::initializer_list<std::string_view> candidates) {
  for (const std::string_view candidate : candidates) {
    if (auto match = MatchCandidate(supported, candidate)) return match;
  }
  return std::nullopt;
}

const std::vector<Language>& LanguageTable() {
  if (Instance<Languages>().table.empty()) BuildLanguageTable();
  return Instance<Languages>().table;
}

void BuildLanguageTable() {
  std::vector<Language>& table = Instance<Languages>().table;
  table.clear();
  const std::string codes = ReadAsciiVariable(kPlatformLangCodesVariable);
  for (const std::string_view code : Split(codes, ";")) {
    if (!code.empty()) table.push_back({.code = std::string{code}});
  }
  if (table.empty()) table.push_back({.code = GetPlatformLanguage()});

  // Adding a string walks the table, so the codes have to be there first.
  for (Language& language : table) {
    language.name = GetLocalizedString(EngineHiiHandle(), kLanguageNameString, language.code);
    language.name_id = NewStringAllLanguages(EngineHiiHandle(), language.name);
  }
}
