// Notices and questions. Each call waits for its answer and then puts back the page and the focus
// that it found, so a box may open over any page, or over another box.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gui/setup/dialogs/dialog_text.h"
#include "platform/protocols/confirm_message.h"

namespace setup {

// The numbers are those that other drivers get. Esc answers as the second button does.
enum class ConfirmResult : uint8_t { kAccepted = 0, kDeclined = 1 };

// kBoxOk has one button and kBoxYesNo has "Yes" and "No"; any other type has "Ok" and "Cancel".
ConfirmResult GuiMessageBox(const DialogText& title, const DialogText& text, uint32_t box_type);

void ShowMessage(const DialogText& title, const DialogText& text);
// Under the title "ERROR".
void ShowError(const DialogText& text);

// True for the first button.
bool AskOkCancel(const DialogText& title, const DialogText& text);
bool AskYesNo(const DialogText& title, const DialogText& text);

// The same for a record with the driver's own strings, such as engine::ConfirmMessage() gives.
void ShowMessage(const CONFIRM_MESSAGE& message);
bool AskOkCancel(const CONFIRM_MESSAGE& question);

// The notices of the text fields.
void ReportInvalidRange();
void ReportTextTooShort(size_t min_length);
void ReportLineLimit();

}  // namespace setup
