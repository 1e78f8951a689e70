// HII strings for texts made at run time. Strings can never be removed from a package, and lists
// are rebuilt each time their page opens, so each text gets its string once.
#pragma once

#include <string_view>

#include "platform/uefi/types.h"

namespace engine {

// The string that `key` stands for in the package, made to read `text`.
EFI_STRING_ID KeyedString(EFI_HII_HANDLE package, std::u16string_view key,
                          std::u16string_view text);

// A string that reads `text` and always will.
EFI_STRING_ID SharedString(EFI_HII_HANDLE package, std::u16string_view text);

}  // namespace engine
