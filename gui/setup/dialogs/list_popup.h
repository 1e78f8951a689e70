// A dialog in which the user picks one row of a list.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gui/setup/dialogs/dialog_text.h"

namespace setup {

// Waits for the choice; nothing after Cancel or Esc. An empty list is reported as an error instead.
// Rows marked in `greyed` are shown but cannot be chosen.
std::optional<size_t> RunListPopup(const DialogText& title, const DialogText& help,
                                   const std::vector<std::u16string>& rows,
                                   const std::vector<bool>& greyed = {});

// The same without the help and the "Ok" button, for a list that has rows.
std::optional<size_t> ChooseFromList(const DialogText& title,
                                     const std::vector<std::u16string>& rows);

}  // namespace setup
