// An HII package list, taken apart so that its strings can be changed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/uefi/protocols/hii_database.h"

namespace fake {

struct StringPackage {
  std::string language;  // The primary language, and after ';' any secondary ones.
  std::map<EFI_STRING_ID, std::u16string> strings;

  std::string primary_language() const { return language.substr(0, language.find(';')); }
  Bytes Serialize() const;
};

struct PackageList {
  EFI_GUID guid{};
  std::vector<StringPackage> strings;
  std::vector<Bytes> packages;  // All others, each with its header, and no end package.

  static std::optional<PackageList> Parse(ByteSpan bytes);
  Bytes Serialize() const;
  // Every package with its header, the string packages last.
  std::vector<Bytes> AllPackages() const;
};

// Puts a package header in front of `payload`, which for a form package is its opcodes.
Bytes MakePackage(EFI_HII_PACKAGE_TYPE type, ByteSpan payload);
EFI_HII_PACKAGE_TYPE TypeOf(ByteSpan package);

}  // namespace fake
