// Keeps the console's text mode and the size of the text screen in step.
#pragma once

#include <optional>

#include "platform/base/status.h"
#include "textui/screen/text_screen.h"

namespace textui {

// The size of the console's current mode; nothing without a console or when it cannot tell.
std::optional<ScreenSize> QueryConsoleSize();

// Selects the console mode of the text screen's size. Without one, the screen becomes 80 x 24 in
// mode 0.
EFI_STATUS SetTextModeToScreenSize();

// Changes the size of the screen. Text that still fits stays in its row and column.
void ReflowScreenBuffer(ScreenSize size);

}  // namespace textui
