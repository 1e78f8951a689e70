#include "gui/setup/dialogs/password_dialog.h"

#include <optional>

#include "engine/saving/confirm_messages.h"
#include "forms/ifr/question.h"
#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/dialog.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/dialogs/password_change.h"
#include "gui/toolkit/widgets/text_edit.h"
#include "resources/strings/common.h"
#include "resources/strings/dialogs.h"
#include "resources/strings/text_dialogs.h"

namespace setup {
namespace {

using engine::Confirmation;
using engine::ConfirmMessage;

enum Link : LinkId {
  kCurrentLabel = dialog::kFirstOwnLink,
  kCurrentField,
  kNewField,
  kConfirmationField,
};

// The prompt at power-on can only read these back.
void DropUnprintable(ItemRecord& /*item*/, toolkit::ControlEvent& event) {
  if (event.code == toolkit::EventCode::kKey &&
      (event.character < u' ' || event.character > u'~')) {
    event.character = toolkit::ControlEvent::kDropCharacter;
  }
}

constexpr LayoutRow kLargeTitle[] = {{PropFontSize, 25}};
constexpr LayoutRow kLabelLook[] = {
    {PropFontSize, 15}, {PropAutoHeight, false}, {PropTextVAlign, TextAlign::kCenter}};

constexpr ItemRow Label(EFI_STRING_ID text, int y, LinkId link = 0) {
  return {.link = link,
          .text = text,
          .box = {200, y, 250, 30},
          .style = dialog::look::kText,
          .layout = kLabelLook};
}

constexpr LayoutRow kFieldLook[] = {{toolkit::PropPasswordTakesSpace, true}};

constexpr ItemRow Field(LinkId link, int y) {
  return {.link = link,
          .widget = Widget::kTextEdit,
          .value_type = toolkit::ValueType::kPassword,
          .box = {456, y, 280, 30},
          .style = style::kField,
          .layout = kFieldLook,
          .on_event = DropUnprintable};
}

constexpr ItemRow PasswordDialog[] = {
    dialog::kRoot,
    dialog::kScrim,
    dialog::Band(229, 350),
    dialog::Title({200, 244, 600}, str::EnterPassword, kLargeTitle),
    dialog::Rule(200, 284, 536),
    dialog::Text({200, 293, 536}),
    Label(str::EnterCurrentPassword, 350, kCurrentLabel),
    Field(kCurrentField, 350),
    Label(str::CreateNewPassword, 395),
    Field(kNewField, 395),
    Label(str::ConfirmNewPassword, 440),
    Field(kConfirmationField, 440),
    dialog::Button(dialog::kAccept, str::Ok, 500, 526, 100, 36),
    dialog::Button(dialog::kCancel, str::Cancel, 636, 526, 100, 36),
};

SecretText EntryOf(Dialog& box, Link link) {
  const PageNode* field = FindNodeById(box.Root(), link);
  const auto* edit = field ? field->WidgetAs<toolkit::CTextEdit>() : nullptr;
  return edit ? SecretText{edit->GetEntry()} : SecretText{};
}

// The fields wipe what they hold when the dialog goes.
std::optional<TypedPasswords> AskForPasswords(const forms::SETUP_CONTROL& question) {
  Dialog box{PasswordDialog};
  box.SetText(dialog::kText, GetControlPrompt(question));
  for (const Link link : {kCurrentField, kNewField, kConfirmationField}) {
    ItemRecord& field = box.Node(link).item;
    field.descriptor = toolkit::TextLimits{
        .max_length = static_cast<uint16_t>(forms::GetMaximum(question.opcode))};
    field.value = u"";
  }

  const bool asks_current = IsPasswordInstalled(question);
  if (!asks_current) {
    RemoveItemRow(box.Root(), kCurrentLabel);
    RemoveItemRow(box.Root(), kCurrentField);
  }
  if (!box.Run(asks_current ? kCurrentField : kNewField)) return std::nullopt;
  return TypedPasswords{EntryOf(box, kCurrentField), EntryOf(box, kNewField),
                        EntryOf(box, kConfirmationField)};
}

// True when the user wants another try.
bool FollowUp(const forms::SETUP_CONTROL& question, PasswordResult result) {
  switch (result) {
    case PasswordResult::kStored: return false;
    case PasswordResult::kWrongCurrent: return AskOkCancel(str::Error, str::InvalidCurrentPassword);
    case PasswordResult::kClearRequested:
      if (!AskOkCancel(ConfirmMessage(Confirmation::kClearOldPassword))) return true;
      if (Succeeded(ClearPassword(question))) return false;
      break;
    case PasswordResult::kInvalid: break;
  }
  return AskOkCancel(ConfirmMessage(Confirmation::kInvalidPassword));
}

}  // namespace

void RunPasswordDialog(const forms::SETUP_CONTROL& row_control) {
  // A driver's callback may rebuild the row that holds the control.
  const forms::SETUP_CONTROL question = row_control;
  PasswordResult result{};
  do {
    const std::optional<TypedPasswords> typed = AskForPasswords(question);
    if (!typed) break;
    result = ChangePassword(question, *typed);
  } while (FollowUp(question, result));
  RefreshOpenForm();
}

}  // namespace setup
