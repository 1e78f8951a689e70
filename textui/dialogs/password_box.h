// The three steps of a password prompt, on the text screen.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/status.h"
#include "textui/message_area.h"

namespace textui {

// Draws the box and gives the place of its entry field.
CellPosition DrawPasswordBox(std::u16string_view title, size_t field_width);

// Writes over `width` cells. A message that waits for Enter is then blanked again.
void ShowPasswordMessage(size_t width, std::u16string_view message, CellPosition place,
                         bool wait_for_enter);

// Reads printable ASCII into a zero-filled buffer, whose last character stays the terminator, and
// shows a star for each. Escape gives EFI_ABORTED and an empty buffer.
EFI_STATUS ReadPasswordKeys(std::span<char16_t> buffer, CellPosition field);

}  // namespace textui
