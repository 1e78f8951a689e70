// What a dialog says: one of the driver's strings, or a text that was put together.
#pragma once

#include <string>
#include <utility>

#include "platform/hii/strings.h"

namespace setup {

// NOLINTBEGIN(google-explicit-constructor)
struct DialogText {
  DialogText() = default;
  DialogText(EFI_STRING_ID id) : text{GetLocalizedString(id)} {}
  DialogText(std::u16string own) : text{std::move(own)} {}
  DialogText(const char16_t* own) : text{own ? own : u""} {}

  std::u16string text;
};
// NOLINTEND(google-explicit-constructor)

}  // namespace setup
