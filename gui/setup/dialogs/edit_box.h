// A dialog that asks for one line of text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gui/setup/dialogs/dialog_text.h"

namespace setup {

// Waits for the text; nothing after Cancel or Esc.
std::optional<std::u16string> ShowEditBox(const DialogText& title, const DialogText& text,
                                          size_t max_length, std::u16string_view initial = {});

}  // namespace setup
