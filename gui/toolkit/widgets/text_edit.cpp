#include "gui/toolkit/widgets/text_edit.h"

#include <utility>

#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/text/text_measure.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"

namespace toolkit {
namespace {

constexpr char16_t kMaskCharacter = u'*';

struct StepReport {
  uint64_t flags = 0;
};

InputPanelKind PanelFor(Radix radix) {
  switch (radix) {
    case Radix::kSignedDecimal:
    case Radix::kUnsignedDecimal: return InputPanelKind::kDecimal;
    case Radix::kHexadecimal: return InputPanelKind::kHexadecimal;
  }
  return InputPanelKind::kDefault;
}

}  // namespace

uint64_t TextEditStepFlags() { return Instance<StepReport>().flags; }

CTextEdit::CTextEdit(CView& parent) : CTextField{parent} {
  GetLabel().SetWrap(false);
  GetLabel().SetBreakAtWords(false);
  GetLabel().SetEllipsis(true);

  // A click leaves the box both hovered and focused, and its frame must not vanish then.
  Style().border_color.hover_focused = Style().border_color.focused;
  Style().fill_color.hover_focused = Style().fill_color.focused;
  Frame().border_color = Style().border_color.normal;
  Frame().background_color = theme::kHighlightFill;

  CView& view = GetView();
  view.SetDrawBackground(true);
  view.SetDrawBorder(true);
  view.SetDrawShadow(true);
}

void CTextEdit::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const LayoutProperty& property : properties) {
    if (property.id == PropAutoKeyboard) auto_keyboard_ = true;
    if (property.id == PropPasswordTakesSpace) takes_space_ = property.value.Flag();
    if (property.id == PropEnterOpensEdit) enter_opens_edit_ = property.value.Flag();
  }
}

void CTextEdit::SetDisplayData(Value data) {
  has_value_ = !data.IsEmpty();
  if (IsPassword()) {
    if (has_value_) SetText(data.Text());
    data.Wipe();
  } else if (has_value_) {
    SetText(FormatValue(data));
  }
  Base::SetDisplayData(std::move(data));
  FitToLabel();
}

void CTextEdit::UpdateLook() {
  const Look look = GetLook();
  const Look plain_look = look == Look::kHoverFocused ? Look::kHover : look;
  ShowTextColor(plain_look);
  ShowBackColor(plain_look);

  const gfx::Color border = Style().border_color[look];
  const bool shows_edit = edit_open_ && look != Look::kDisabled;
  const gfx::Color fill = shows_edit ? theme::kOpenEditFill : Style().fill_color[look];
  if (Frame().border_color == border && Frame().background_color == fill) return;
  Frame().border_color = border;
  Frame().background_color = fill;
  GetView().RequestUpdate();
}

void CTextEdit::OnClick(const PointerEvent& /*event*/) {
  if (!IsEnabled()) return;
  const auto range = GetNumberRange();
  GetHost().ShowInputPanel(range ? PanelFor(range->GetRadix()) : InputPanelKind::kText);
  UpdateLook();
}

void CTextEdit::OnReleaseElsewhere(const PointerEvent& event) {
  // Moving the panel out of the way is part of typing.
  if (!IsEnabled() || GetHost().IsInputPanelPressed()) return;
  Base::OnReleaseElsewhere(event);
  CommitPendingEntry();
  UpdateLook();
}

void CTextEdit::OnFocusOut() {
  Base::OnFocusOut();
  CommitPendingEntry();
  const bool is_untouched_edit = edit_open_ && !edited_;
  SetEditOpen(false);
  if (entry_.Empty() || is_untouched_edit) RestoreEntry();
  GetHost().HideInputPanel();
}

bool CTextEdit::OnKey(ACTION_CODE action) {
  if (!IsEnabled() || CommandForAction(action)) return Base::OnKey(action);
  switch (action) {
    case ACTION_SELECT: return Enter();
    case ACTION_ESCAPE: return CancelEdit();
    case ACTION_BACKSPACE: return Backspace();
    case ACTION_SPACE: return TypeSpace();
    case ACTION_PREVIOUS_FIELD: return false;
    case ACTION_INCREASE:
    case ACTION_DECREASE:
      // Names, addresses and GUIDs have '+' and '-' in them: only a number is stepped.
      if (IsPassword()) return TypePasswordSign(action);
      if (GetValueType() == ValueType::kText) return TypeCharacter(action);
      Step(action);
      return false;
    default: return TypeCharacter(action);
  }
}

// ---- The edit: nothing is reported before it is submitted, nor when it is cancelled.

bool CTextEdit::Enter() {
  if (!enter_opens_edit_ || IsPassword() || !CanEdit()) return Commit();
  if (!edit_open_) {
    SetEditOpen(true);
    ShowEntry();
    return true;
  }
  // Nothing was typed, so nothing was submitted: a stored value is not judged.
  if (!edited_) {
    SetEditOpen(false);
    RestoreEntry();
    GetHost().HideInputPanel();
    return true;
  }
  return Commit();
}

bool CTextEdit::CancelEdit() {
  if (!edit_open_) return false;
  edited_ = false;
  SetEditOpen(false);
  RestoreEntry();
  GetHost().HideInputPanel();
  return true;
}

void CTextEdit::MarkEdited() {
  edited_ = true;
  SetEditOpen(true);
}

void CTextEdit::SetEditOpen(bool open) {
  if (!enter_opens_edit_ || edit_open_ == open) return;
  edit_open_ = open;
  GetLabel().SetCaretVisible(open);
  UpdateLook();
}

// ---- Typing. Any event may give the box another value, so the room is checked again after it.

bool CTextEdit::TypeCharacter(ACTION_CODE action) {
  const char16_t typed = GetKeyChar();
  if (GetKeyScanCode() != 0 || typed == 0 || !(HasRoom() || NextKeyReplacesEntry())) return false;

  ReportEvent(EventCode::kEdited);
  const auto character = FilterCharacter(action, typed);
  if (!character) return !IsPassword();
  if (NextKeyReplacesEntry()) entry_.Clear();
  MarkEdited();
  Append(*character);
  return true;
}

bool CTextEdit::TypeSpace() {
  if (IsPassword() && takes_space_) return TypePasswordSign(ACTION_SPACE);
  if (GetValueType() != ValueType::kText || !HasRoom()) return false;
  MarkEdited();
  Append(u' ');
  return true;
}

bool CTextEdit::TypePasswordSign(ACTION_CODE action) {
  if (GetKeyScanCode() != 0 || !HasRoom()) return false;
  const auto character = FilterCharacter(action, GetKeyChar());
  if (character) Append(*character);
  return character.has_value();
}

std::optional<char16_t> CTextEdit::FilterCharacter(ACTION_CODE action, char16_t character) {
  if (const auto range = GetNumberRange()) return range->ToDigit(character);
  if (!IsPassword()) return character;
  character = ReportEvent(ControlEvent::ForKey(action, character)).character;
  if (character == 0 || character == ControlEvent::kDropCharacter) return std::nullopt;
  return character;
}

void CTextEdit::Append(char16_t character) {
  if (HasRoom()) entry_.Append(character);
  ShowEntry();
}

bool CTextEdit::Backspace() {
  if (!CanEdit() || entry_.Empty()) return false;
  if (!edited_) ReportEvent(EventCode::kEdited);
  MarkEdited();
  entry_.RemoveLast();
  ShowEntry();
  if (IsPassword()) ReportEvent(ControlEvent::ForKey(ACTION_BACKSPACE, GetKeyChar()));
  return true;
}

void CTextEdit::Step(ACTION_CODE action) {
  const bool up = action == ACTION_INCREASE;
  const auto range = GetNumberRange();
  if (!range || !has_value_) return;
  ReportEvent(EventCode::kEdited);
  const auto number = range->Parse(text_.View());
  if (!number) return;
  const std::u16string stepped =
      range->Format(up ? range->StepUp(*number) : range->StepDown(*number));
  if (!auto_keyboard_ || !CanEdit()) {
    SetText(stepped);
    return;
  }
  // Committed as an entry, so that the step is judged against the value before it.
  entry_ = SecretText{stepped};
  // A driver may ask whether the value it hears of came from a step.
  const ScopedValue report{Instance<StepReport>().flags,
                           up ? kTextEditSteppedUp : kTextEditSteppedDown};
  Commit();
}

// ---- Committing. The box is in its final state before it reports, so that an answer stands.

bool CTextEdit::Commit() {
  edited_ = false;
  SetEditOpen(false);
  GetHost().HideInputPanel();
  if (!CanEdit()) return false;
  if (IsPassword()) return CommitPassword();
  if (const auto range = GetNumberRange()) {
    CommitNumber(*range);
  } else if (const TextLimits* limits = GetTextLimits()) {
    CommitText(*limits);
  }
  return true;
}

void CTextEdit::CommitPendingEntry() {
  if (!auto_keyboard_ || !edited_) return;
  if (entry_.Empty()) RestoreEntry();
  Commit();
}

void CTextEdit::CommitNumber(const NumberRange& range) {
  const auto typed = range.Parse(entry_.View());
  if (!typed || !range.Contains(*typed)) {
    RestoreEntry();
    GetHost().ReportInvalidRange(GetId());
    return;
  }
  const uint64_t number = range.Align(*typed);
  const bool is_unchanged = range.Parse(text_.View()) == number;
  SetText(range.Format(number));
  if (enter_opens_edit_ && is_unchanged) return;
  if (GetView().GetFocusable()) ReportEvent(EventCode::kActivated, number);
}

void CTextEdit::CommitText(const TextLimits& limits) {
  if (entry_.Size() < limits.min_length || entry_.Size() > limits.max_length) {
    RestoreEntry();
    return;
  }
  const bool is_unchanged = entry_.View() == text_.View();
  text_ = entry_;
  ShowEntry();
  if (enter_opens_edit_ && is_unchanged) return;
  ReportEvent(EventCode::kActivated, std::u16string{entry_.View()});
}

bool CTextEdit::CommitPassword() {
  const bool moved_on = GetView().OfferKeyToAncestors(ACTION_DOWN);
  if (reports_password_) {
    ReportEvent({.code = EventCode::kActivated, .data = std::u16string{entry_.View()}}).data.Wipe();
  }
  return moved_on;
}

// ---- What is shown

void CTextEdit::SetText(std::u16string_view text) {
  text_ = SecretText{text};
  RestoreEntry();
}

void CTextEdit::RestoreEntry() {
  entry_ = SecretText{text_.View().substr(0, MaxLength())};
  if (edit_open_) return ShowEntry();
  GetLabel().SetText(IsPassword() ? std::u16string(entry_.Size(), kMaskCharacter) : text_.View());
}

void CTextEdit::ShowEntry() {
  CTextLabel& label = GetLabel();
  const std::u16string mask(IsPassword() ? entry_.Size() : 0, kMaskCharacter);
  std::u16string_view shown = IsPassword() ? mask : entry_.View();

  // While typing, the end of a long entry matters more than its start.
  const int room = label.GetTextWidth();
  const gfx::Font font = label.GetFont();
  const bool is_typing = edited_ || edit_open_;
  while (is_typing && room > 0 && TextMeasureRun(shown, font) > room) shown.remove_prefix(1);
  label.SetText(shown);
  label.SetCaretIndex(shown.size());
}

}  // namespace toolkit
