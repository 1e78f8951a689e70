// Texts by HII handle and string id, in the user's language.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "platform/uefi/types.h"

// Stands for "no string" in records, and is what the setters below return on failure.
inline constexpr EFI_STRING_ID kNoString = 0xFFFF;

// The driver's own string package; null before RegisterEngineStrings has succeeded.
EFI_HII_HANDLE EngineHiiHandle();

// Puts the package list that an image's handle carries into the HII database, as the driver's own.
EFI_STATUS RegisterEngineStrings(EFI_HANDLE image);
void UnregisterEngineStrings();

// The package's languages, separated by ';'.
Result<std::string> GetPackageLanguages(EFI_HII_HANDLE handle);

// The string in the package language that best suits `language`, then the platform language, then
// the default. An empty `language` asks for the platform language.
Result<std::u16string> GetPackageStringForLanguage(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                                   std::string_view language = {});

// The same, but a string that is missing in that language is looked up in the default one.
Result<std::u16string> FindLocalizedString(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                           std::string_view language = {});

// The same, but a string that is missing altogether is the empty text.
std::u16string GetLocalizedString(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                  std::string_view language = {});

// A string of the driver's own package.
std::u16string GetLocalizedString(EFI_STRING_ID id);

// The setters return the string's id. With id 0 they add a string.
EFI_STRING_ID SetLanguageString(EFI_HII_HANDLE handle, EFI_STRING_ID id, std::string_view language,
                                std::u16string_view text);

// Sets the text in every language of LanguageTable. When none takes it, `id` comes back unchanged.
EFI_STRING_ID SetStringAllLanguages(EFI_HII_HANDLE handle, EFI_STRING_ID id,
                                    std::u16string_view text);

// Blanks the string in every language of the package.
void ClearStringAllLanguages(EFI_HII_HANDLE handle, EFI_STRING_ID id);

// Adds a string under an id that all languages of LanguageTable accept.
EFI_STRING_ID NewStringAllLanguages(EFI_HII_HANDLE handle, std::u16string_view text);
