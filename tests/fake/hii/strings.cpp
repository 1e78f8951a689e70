#include "tests/fake/hii/strings.h"

#include <strings.h>

#include <algorithm>

#include "platform/base/text.h"
#include "tests/fake/core/copy_out.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

StringPackage* FindLanguage(PackageList& list, const char* language) {
  for (StringPackage& package : list.strings) {
    if (strcasecmp(package.primary_language().c_str(), language) == 0) return &package;
  }
  return nullptr;
}

// All languages of a list share one range of ids.
EFI_STRING_ID HighestId(const PackageList& list) {
  EFI_STRING_ID highest = 0;
  for (const StringPackage& package : list.strings) {
    if (!package.strings.empty()) highest = std::max(highest, package.strings.rbegin()->first);
  }
  return highest;
}

}  // namespace

void StringService::PowerOn() {
  protocol_.Bind<&StringService::NewString>(protocol_.NewString);
  protocol_.Bind<&StringService::GetString>(protocol_.GetString);
  protocol_.Bind<&StringService::SetString>(protocol_.SetString);
  protocol_.Bind<&StringService::GetLanguages>(protocol_.GetLanguages);
  protocol_.Bind<&StringService::GetSecondaryLanguages>(protocol_.GetSecondaryLanguages);
  machine().handles().Install(protocol_.get());
}

EFI_STATUS StringService::NewString(EFI_HII_HANDLE handle, EFI_STRING_ID* id, const char* language,
                                    const char16_t* language_name, const char16_t* text,
                                    const EFI_FONT_INFO*) {
  if (!handle || !id || !language || !text) return EFI_INVALID_PARAMETER;
  PackageList* list = machine().hii().Find(handle);
  if (!list) return EFI_NOT_FOUND;
  StringPackage* own = FindLanguage(*list, language);
  if (!own)
    own = &list->strings.emplace_back(language, std::map<EFI_STRING_ID, std::u16string>{
                                                    {1, std::u16string{ViewOf(language_name)}}});
  *id = HighestId(*list) + 1;
  // The other languages get an empty text, not a gap, so they do not fall back on this one.
  for (StringPackage& package : list->strings) package.strings[*id] = &package == own ? text : u"";
  return EFI_SUCCESS;
}

EFI_STATUS StringService::GetString(const char* language, EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                    char16_t* text, size_t* size, EFI_FONT_INFO** font) {
  if (!language || !handle || id == 0 || !size || (!text && *size != 0))
    return EFI_INVALID_PARAMETER;
  PackageList* list = machine().hii().Find(handle);
  if (!list) return EFI_NOT_FOUND;
  if (font) *font = nullptr;
  const auto has_string = [id](const StringPackage& each) { return each.strings.contains(id); };
  if (const StringPackage* package = FindLanguage(*list, language);
      package && has_string(*package)) {
    return CopyTextOut(package->strings.at(id), size, text);
  }
  return std::ranges::any_of(list->strings, has_string) ? EFI_INVALID_LANGUAGE : EFI_NOT_FOUND;
}

EFI_STATUS StringService::SetString(EFI_HII_HANDLE handle, EFI_STRING_ID id, const char* language,
                                    const char16_t* text, const EFI_FONT_INFO*) {
  if (!handle || id == 0 || !language || !text) return EFI_INVALID_PARAMETER;
  PackageList* list = machine().hii().Find(handle);
  StringPackage* package = list ? FindLanguage(*list, language) : nullptr;
  if (!package || id > HighestId(*list)) return EFI_NOT_FOUND;
  package->strings[id] = text;
  return EFI_SUCCESS;
}

EFI_STATUS StringService::GetLanguages(EFI_HII_HANDLE handle, char* languages, size_t* size) {
  if (!handle || !size || (!languages && *size != 0)) return EFI_INVALID_PARAMETER;
  const PackageList* list = machine().hii().Find(handle);
  if (!list || list->strings.empty()) return EFI_NOT_FOUND;
  std::string all;
  for (const StringPackage& package : list->strings) all += ';' + package.language;
  return CopyTextOut(all.substr(1), size, languages);
}

EFI_STATUS StringService::GetSecondaryLanguages(EFI_HII_HANDLE handle, const char* primary,
                                                char* languages, size_t* size) {
  if (!handle || !primary) return EFI_INVALID_PARAMETER;
  PackageList* list = machine().hii().Find(handle);
  if (!list) return EFI_NOT_FOUND;
  const StringPackage* package = FindLanguage(*list, primary);
  const size_t separator = package ? package->language.find(';') : std::string::npos;
  if (separator == std::string::npos) return EFI_INVALID_LANGUAGE;
  return CopyTextOut(package->language.substr(separator + 1), size, languages);
}

}  // namespace fake
