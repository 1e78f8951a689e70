// What the advanced mode, the easy mode and the full-screen tools have in common: the backdrop and
// the parts of the two bars.
#pragma once

#include <span>

#include "gui/setup/pages/item_table.h"
#include "gui/setup/pages/pictures.h"

namespace setup {

// The picture over the whole screen, the logo unless the board hides it, and the title. Call it
// before adding what lies on top.
void AppendBackdrop(PageNode& root, uint16_t backdrop = picture::kBackdrop);
void AppendVersionLine(PageNode& root);

// The clock, which opens the date and time dialog, and the language button. Returns the row of
// buttons, for more of them.
PageNode& AppendTopBar(PageNode& root);
// Nothing without a handler. `tip` is shown while the pointer is over the button.
void AppendTopButton(PageNode& row, EFI_STRING_ID text, uint16_t icon, void (*handler)(),
                     EFI_STRING_ID tip = 0);

// Shows `tip` while the pointer is over the button.
void AttachToolTip(ItemRecord& button, EFI_STRING_ID tip);

struct BottomButton {
  EFI_STRING_ID text;
  void (*handler)();  // Null leaves the button out.
};

// The buttons, followed by "Search on FAQ", at the right of the bottom bar.
void AppendBottomBar(PageNode& root, std::span<const BottomButton> buttons);

}  // namespace setup
