// A bar over the page, for work that keeps control while it runs. It takes no input.
#pragma once

#include <cstdint>

#include "gui/setup/dialogs/dialog_text.h"

namespace setup {

// The first two paint the screen before they return. An update also says "Progress: 50%", and opens
// the popup if need be. A percent above 100 shows as 100.
void OpenProgressPopup(const DialogText& title, const DialogText& text, uint64_t percent = 0);
void UpdateProgressPopup(const DialogText& title, const DialogText& text, uint64_t percent);
// Puts back the page that was shown before. Does nothing when no popup is open.
void CloseProgressPopup();

}  // namespace setup
