#include "platform/hii/strings.h"

#include <vector>

#include "platform/base/secret.h"
#include "platform/base/text.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/language.h"
#include "platform/uefi/protocol.h"

namespace {

struct EngineStrings {
  EFI_HII_HANDLE engine_hii_handle = nullptr;
};

// Each request makes the firmware walk the package, so the first one offers room for most texts.
constexpr size_t kUsualTextLength = 128;

// Runs a service of the kind that asks for a larger buffer, and gives the text it wrote.
template <typename Char, typename Service>
Result<std::basic_string<Char>> FetchText(Service service) {
  std::basic_string<Char> text(kUsualTextLength, 0);
  size_t size = text.size() * sizeof(Char);
  EFI_STATUS status = service(text.data(), &size);
  if (status == EFI_BUFFER_TOO_SMALL) {
    text.resize(size / sizeof(Char) + 1);
    status = service(text.data(), &size);
  }
  RETURN_IF_FAILED(status);
  text.resize(ViewOf(text.c_str()).size());
  return text;
}

Result<std::u16string> GetString(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                 std::string_view language) {
  EFI_HII_STRING_PROTOCOL* strings = HiiString();
  if (!strings) return EFI_NOT_FOUND;
  const std::string code{language};
  return FetchText<char16_t>([&](char16_t* text, size_t* size) {
    return strings->GetString(strings, code.c_str(), handle, id, text, size, nullptr);
  });
}

}  // namespace

EFI_HII_HANDLE EngineHiiHandle() { return Instance<EngineStrings>().engine_hii_handle; }

EFI_STATUS RegisterEngineStrings(EFI_HANDLE image) {
  const auto* package_list = HandleProtocol<EFI_HII_PACKAGE_LIST_HEADER>(image);
  EFI_HII_DATABASE_PROTOCOL* database = HiiDatabase();
  if (!package_list || !database) return EFI_NOT_FOUND;
  return database->NewPackageList(database, package_list, nullptr,
                                  &Instance<EngineStrings>().engine_hii_handle);
}

void UnregisterEngineStrings() {
  if (EngineHiiHandle()) HiiDatabase()->RemovePackageList(HiiDatabase(), EngineHiiHandle());
  DestroyInstance<EngineStrings>();
}

Result<std::string> GetPackageLanguages(EFI_HII_HANDLE handle) {
  EFI_HII_STRING_PROTOCOL* strings = HiiString();
  if (!strings) return EFI_NOT_FOUND;
  return FetchText<char>([&](char* languages, size_t* size) {
    return strings->GetLanguages(strings, handle, languages, size);
  });
}

Result<std::u16string> GetPackageStringForLanguage(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                                   std::string_view language) {
  const auto supported = GetPackageLanguages(handle);
  if (!supported) return EFI_NOT_FOUND;
  const auto best = BestLanguageMatch(
      *supported, {language, GetPlatformLanguage(), kDefaultLanguage, *supported});
  if (!best) return EFI_NOT_FOUND;

  auto text = GetString(handle, id, *best);
  // A missing translation shows in the default language before it shows in any other.
  if (text.Status() == EFI_INVALID_LANGUAGE) text = GetString(handle, id, kDefaultLanguage);
  if (text.Status() != EFI_INVALID_LANGUAGE) return text;
  for (const std::string_view other : Split(*supported, ";")) {
    text = GetString(handle, id, other);
    if (text.Status() != EFI_INVALID_LANGUAGE) break;
  }
  return text;
}

Result<std::u16string> FindLocalizedString(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                           std::string_view language) {
  if (id == 0 || id == kNoString) return EFI_NOT_FOUND;
  RETURN_IF_FAILED(LocateHiiProtocols());
  if (auto text = GetPackageStringForLanguage(handle, id, language)) return text;
  return GetString(handle, id, kDefaultLanguage);
}

std::u16string GetLocalizedString(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                  std::string_view language) {
  return FindLocalizedString(handle, id, language).ValueOr({});
}

std::u16string GetLocalizedString(EFI_STRING_ID id) {
  return GetLocalizedString(EngineHiiHandle(), id);
}

EFI_STRING_ID SetLanguageString(EFI_HII_HANDLE handle, EFI_STRING_ID id, std::string_view language,
                                std::u16string_view text) {
  if (id == kNoString || Failed(LocateHiiProtocols())) return kNoString;
  const auto best = BestLanguageMatch(GetPackageLanguages(handle).ValueOr({}), {language});
  if (!best) return kNoString;

  EFI_HII_STRING_PROTOCOL* strings = HiiString();
  std::u16string terminated{text};
  const EFI_STATUS status =
      id == 0 ? strings->NewString(strings, handle, &id, best->c_str(), nullptr, terminated.c_str(),
                                   nullptr)
              : strings->SetString(strings, handle, id, best->c_str(), terminated.c_str(), nullptr);
  Wipe(terminated);  // Passwords reach form callbacks as strings.
  return Failed(status) ? kNoString : id;
}

EFI_STRING_ID SetStringAllLanguages(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                    std::u16string_view text) {
  for (const Language& language : LanguageTable()) {
    const EFI_STRING_ID set = SetLanguageString(handle, id, language.code, text);
    if (set != kNoString) id = set;
  }
  return id;
}

void ClearStringAllLanguages(EFI_HII_HANDLE handle, EFI_STRING_ID id) {
  const std::string languages = GetPackageLanguages(handle).ValueOr({});
  for (const std::string_view code : Split(languages, ";"))
    SetLanguageString(handle, id, code, u"");
}

EFI_STRING_ID NewStringAllLanguages(EFI_HII_HANDLE handle, std::u16string_view text) {
  // Another driver's package rarely has all of our languages; those it lacks cannot refuse an id.
  const std::string supported = GetPackageLanguages(handle).ValueOr({});
  std::vector<std::string_view> codes;
  for (const Language& language : LanguageTable()) {
    if (BestLanguageMatch(supported, {language.code})) codes.push_back(language.code);
  }
  if (codes.empty()) return kNoString;

  const EFI_STRING_ID first_id = SetLanguageString(handle, 0, codes[0], text);
  if (first_id == kNoString) return kNoString;

  // A language that refuses the id proposes its own and restarts the walk, but only once.
  std::vector<bool> has_proposed(codes.size());
  EFI_STRING_ID id = first_id;
  for (size_t i = 1, proposer = 0; i < codes.size(); ++i) {
    if (i == proposer || SetLanguageString(handle, id, codes[i], text) != kNoString) continue;
    if (has_proposed[i]) continue;
    id = SetLanguageString(handle, 0, codes[i], text);
    if (id == kNoString) return first_id;
    has_proposed[i] = true;
    proposer = std::exchange(i, 0);
  }
  return id;
}
