// The inline colours of the hardware texts.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/format.h"

namespace setup {

inline constexpr std::u16string_view kLabelColor = u"\x1b[;37;m";
inline constexpr std::u16string_view kValueColor = u"\x1b[;45;m";
inline constexpr std::u16string_view kWarningColor = u"\x1b[;42;m";

inline constexpr std::u16string_view kNotAvailable = u"N/A";

inline std::u16string LabelledText(std::u16string_view label, std::u16string_view value) {
  return FormatString(u"%s%s: %s%s", kLabelColor, label, kValueColor, value);
}

}  // namespace setup
