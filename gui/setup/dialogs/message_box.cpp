#include "gui/setup/dialogs/message_box.h"

#include "engine/saving/confirm_messages.h"
#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/pages/node_widgets.h"
#include "platform/base/format.h"
#include "platform/protocols/post_screen_services.h"
#include "resources/strings/common.h"
#include "resources/strings/dialogs.h"

namespace setup {
namespace {

enum Link : LinkId { kTextArea = dialog::kFirstOwnLink };

constexpr int kLoneButtonX = 480;

// Another driver's text can be of any length, and must not run over the buttons.
constexpr LayoutRow kClipped[] = {{PropClipContent, true}};

constexpr ItemRow ConfirmDialog[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(229, 350),
    dialog::Title({225, 239, 600}),
    dialog::Rule(225, 270, 600),
    {.link = kTextArea, .widget = Widget::kPage, .box = {225, 279, 600, 250}, .layout = kClipped},
    {.link = dialog::kText,
     .parent = kTextArea,
     .box = {.width = 600},
     .style = dialog::look::kText},
    dialog::Button(dialog::kAccept, str::Ok, 520, 534),
    dialog::Button(dialog::kCancel, str::Cancel, 660, 534),
};

}  // namespace

ConfirmResult GuiMessageBox(const DialogText& title, const DialogText& text, uint32_t box_type) {
  Dialog box{ConfirmDialog};
  box.SetText(dialog::kTitle, title);
  box.SetText(dialog::kText, text);
  if (box_type == kBoxOk) {
    RemoveItemRow(box.Root(), dialog::kCancel);
    SetNodeProperty(box.Node(dialog::kAccept), {PropX, kLoneButtonX});
  } else if (box_type == kBoxYesNo) {
    SetNodeText(box.Node(dialog::kAccept), str::Yes);
    SetNodeText(box.Node(dialog::kCancel), str::No);
  }
  return box.Run(dialog::kAccept) ? ConfirmResult::kAccepted : ConfirmResult::kDeclined;
}

void ShowMessage(const DialogText& title, const DialogText& text) {
  GuiMessageBox(title, text, kBoxOk);
}

void ShowError(const DialogText& text) { ShowMessage(str::Error, text); }

bool AskOkCancel(const DialogText& title, const DialogText& text) {
  return GuiMessageBox(title, text, kBoxOkCancel) == ConfirmResult::kAccepted;
}

bool AskYesNo(const DialogText& title, const DialogText& text) {
  return GuiMessageBox(title, text, kBoxYesNo) == ConfirmResult::kAccepted;
}

void ShowMessage(const CONFIRM_MESSAGE& message) { ShowMessage(message.title, message.text); }

bool AskOkCancel(const CONFIRM_MESSAGE& question) {
  return AskOkCancel(question.title, question.text);
}

void ReportInvalidRange() {
  ShowMessage(engine::ConfirmMessage(engine::Confirmation::kInvalidInputRange));
}

void ReportTextTooShort(size_t min_length) {
  ShowError(FormatString(GetLocalizedString(str::TextTooShort), min_length));
}

void ReportLineLimit() { ShowMessage(str::LineLimitTitle, str::LineLimit); }

}  // namespace setup
