// The floating input panel, for typing with the pointer. The keyboard itself belongs to an optional
// outside driver (InputPanelProtocol). That gets a graphics output and a pointer of our making, so
// that what it draws lands in a window between the page and the cursor.
#pragma once

#include "gui/toolkit/runtime/host.h"
#include "platform/base/status.h"

namespace setup {

// For text fields. EFI_NOT_FOUND without the driver.
EFI_STATUS ShowInputPanel(toolkit::InputPanelKind kind);
// Leaves a panel that the toggle opened where it is.
void HideInputPanel();

// Closes the panel whoever opened it, or opens it to stay.
EFI_STATUS ToggleInputPanel();
// Call when a page has come to the front. A panel that is open to stay makes way for a dialog and
// returns after it.
void KeepInputPanelWithPage(bool is_dialog);

// Call with every reading of the pointer. True when the point, and so the buttons, are the panel's.
bool RoutePanelPointer(gfx::Point point);
// Whether the left button is held on the panel's window.
bool IsInputPanelPressed();

}  // namespace setup
