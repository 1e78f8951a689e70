#include "engine/option_lists/shared_strings.h"

#include <string>
#include <vector>

#include "platform/base/instance.h"
#include "platform/hii/strings.h"

namespace engine {
namespace {

struct MadeString {
  EFI_HII_HANDLE package;
  std::u16string key;  // Empty for a string that is known by its text.
  std::u16string text;
  EFI_STRING_ID id = kNoString;
};

struct MadeStrings {
  std::vector<MadeString> strings;
};

MadeString& FindOrAdd(EFI_HII_HANDLE package, std::u16string_view key, std::u16string_view text) {
  std::vector<MadeString>& strings = Instance<MadeStrings>().strings;
  for (MadeString& made : strings) {
    if (made.package == package && made.key == key && (!key.empty() || made.text == text)) {
      return made;
    }
  }
  return strings.emplace_back(MadeString{package, std::u16string{key}});
}

// A package that has been replaced has lost our strings, or uses their ids for its own.
bool IsStillOurs(const MadeString& made) {
  return made.id != kNoString && GetLocalizedString(made.package, made.id) == made.text;
}

}  // namespace

EFI_STRING_ID KeyedString(EFI_HII_HANDLE package, std::u16string_view key,
                          std::u16string_view text) {
  MadeString& made = FindOrAdd(package, key, text);
  if (!IsStillOurs(made)) {
    made.id = NewStringAllLanguages(package, text);
  } else if (made.text != text) {
    made.id = SetStringAllLanguages(package, made.id, text);
  }
  made.text = text;
  return made.id;
}

EFI_STRING_ID SharedString(EFI_HII_HANDLE package, std::u16string_view text) {
  return KeyedString(package, {}, text);
}

}  // namespace engine
