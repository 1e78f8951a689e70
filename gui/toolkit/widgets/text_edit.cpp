#include "gui/toolkit/widgets/text_edit.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/text/text_measure.h"
#include "gui/toolkit/views/keep_alive.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"

namespace toolkit {
namespace {

constexpr char16_t kMaskCharacter = u'*';

struct StepReport {
  uint64_t flags = 0;
};

// The box of an edit that is open where the focus is.
CTextEdit* FocusedOpenEdit() {
  const CView* focused = CFocusManager::GetInstance().GetFocusedView();
  CTextEdit* edit = focused ? focused->GetHandlerAs<CTextEdit>() : nullptr;
  return edit && edit->IsEditOpen() ? edit : nullptr;
}

// Keys that would take the focus to another control.
bool MovesFocus(ACTION_CODE action) {
  return CommandForAction(action).has_value() || action == ACTION_PREVIOUS_FIELD;
}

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

bool SubmitOpenEdit() {
  CTextEdit* edit = FocusedOpenEdit();
  return !edit || edit->Submit();
}

HoldOpenEdit::HoldOpenEdit() {
  CTextEdit* edit = FocusedOpenEdit();
  if (!edit) return;
  view_ = &edit->GetView();
  was_held_ = std::exchange(edit->held_, true);
}

HoldOpenEdit::~HoldOpenEdit() {
  CTextEdit* edit = view_ ? view_->GetHandlerAs<CTextEdit>() : nullptr;
  if (!edit) return;
  edit->held_ = was_held_;
  if (!edit->held_ && !edit->IsFocused()) edit->EndEdit();
}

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
  if (held_) return UpdateLook();
  EndEdit();
}

void CTextEdit::EndEdit() {
  CommitPendingEntry();
  const bool is_untouched_edit = edit_open_ && !edited_;
  SetEditOpen(false);
  if (entry_.Empty() || is_untouched_edit) RestoreEntry();
  GetHost().HideInputPanel();
}

bool CTextEdit::OnKey(ACTION_CODE action) {
  // Only Enter and Esc end an open edit from the keyboard.
  if (IsEnabled() && edit_open_ && MovesFocus(action)) return MoveCaret(action);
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
      if (edit_open_) {
        StepEntry(action);
        return true;
      }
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
  // A text that is too short is not thrown away: the user mends it or cancels the edit.
  if (IsTooShort()) {
    RefuseEntry();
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

// As Enter, but an entry that is refused stays as typed: the user leaving the box has not
// seen it yet, and may want to mend it rather than type it again.
bool CTextEdit::Submit() {
  if (!edited_) return CancelEdit();
  if (IsRefused()) return RefuseEntry();
  // As when the focus goes, an emptied entry gives up.
  if (entry_.Empty()) RestoreEntry();
  // Whoever hears the entry may refuse it too, and may rebuild the page meanwhile.
  const KeepAlive keep_alive{&GetView()};
  const TypedEntry typed{entry_, caret_, caret_moved_};
  if (CommitEntry() != Committed::kRefused) return true;
  // A box that has left the page has nothing left to mend.
  if (IsFocused()) ReopenEntry(typed);
  return false;
}

bool CTextEdit::IsRefused() const {
  if (entry_.Empty()) return false;
  if (IsTooShort()) return true;
  const auto range = GetNumberRange();
  if (!range) return false;
  const auto typed = range->Parse(entry_.View());
  return !typed || !range->Contains(*typed);
}

// The text as stored is not judged again, whatever its length.
bool CTextEdit::IsTooShort() const {
  const TextLimits* limits = IsPassword() ? nullptr : GetTextLimits();
  return limits && entry_.Size() < limits->min_length && entry_.View() != text_.View();
}

// Says why the entry is not taken, and keeps the edit open through the notice, with the entry as
// typed. Always false, for Submit.
bool CTextEdit::RefuseEntry() {
  const HoldOpenEdit hold;
  if (IsTooShort()) {
    GetHost().ReportTextTooShort(GetId(), GetTextLimits()->min_length);
  } else {
    GetHost().ReportInvalidRange(GetId());
  }
  return false;
}

// The box shows the value that stands by now; the entry goes back over it, still to be submitted.
void CTextEdit::ReopenEntry(const TypedEntry& typed) {
  entry_ = typed.text;
  caret_ = typed.caret;
  caret_moved_ = typed.caret_moved;
  MarkEdited();
  ShowEntry();
}

bool CTextEdit::MoveCaret(ACTION_CODE action) {
  // A password is typed blind, and its callback follows it from the end.
  if (IsPassword()) return true;
  switch (action) {
    case ACTION_LEFT: caret_ -= caret_ > 0 ? 1 : 0; break;
    case ACTION_RIGHT: caret_ += caret_ < entry_.Size() ? 1 : 0; break;
    case ACTION_HOME: caret_ = 0; break;
    case ACTION_END: caret_ = entry_.Size(); break;
    default: return true;
  }
  caret_moved_ = true;
  ShowEntry();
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
  if (NextKeyReplacesEntry()) {
    entry_.Clear();
    caret_ = 0;
  }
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
  if (HasRoom()) entry_.Insert(caret_++, character);
  ShowEntry();
}

bool CTextEdit::Backspace() {
  if (!CanEdit() || entry_.Empty()) return false;
  if (caret_ == 0) return true;
  if (!edited_) ReportEvent(EventCode::kEdited);
  MarkEdited();
  entry_.Erase(--caret_);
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

// The number as typed takes the step; only Enter submits it.
void CTextEdit::StepEntry(ACTION_CODE action) {
  const auto range = GetNumberRange();
  const auto typed = range ? range->Parse(entry_.View()) : std::nullopt;
  if (!typed) return;
  const uint64_t stepped =
      action == ACTION_INCREASE ? range->StepUp(*typed) : range->StepDown(*typed);
  const std::u16string text = range->Format(stepped);
  if (stepped == *typed || text.size() > MaxLength()) return;
  ReportEvent(EventCode::kEdited);
  MarkEdited();
  entry_ = SecretText{text};
  caret_ = entry_.Size();
  ShowEntry();
}

// ---- Committing. The box is in its final state before it reports, so that an answer stands.

bool CTextEdit::Commit() { return CommitEntry() != Committed::kNothing; }

// Nothing of the box may be used once it has reported: the callback may have destroyed it.
CTextEdit::Committed CTextEdit::CommitEntry() {
  edited_ = false;
  SetEditOpen(false);
  GetHost().HideInputPanel();
  if (!CanEdit()) return Committed::kNothing;
  if (IsPassword()) return CommitPassword() ? Committed::kDone : Committed::kNothing;
  if (const auto range = GetNumberRange()) return CommitNumber(*range);
  if (const TextLimits* limits = GetTextLimits()) return CommitText(*limits);
  return Committed::kDone;
}

void CTextEdit::CommitPendingEntry() {
  if (!auto_keyboard_ || !edited_) return;
  if (entry_.Empty()) RestoreEntry();
  Commit();
}

CTextEdit::Committed CTextEdit::CommitNumber(const NumberRange& range) {
  const auto typed = range.Parse(entry_.View());
  if (!typed || !range.Contains(*typed)) {
    RestoreEntry();
    GetHost().ReportInvalidRange(GetId());
    return Committed::kDone;
  }
  const uint64_t number = range.Align(*typed);
  const bool is_unchanged = range.Parse(text_.View()) == number;
  SetText(range.Format(number));
  if ((enter_opens_edit_ && is_unchanged) || !GetView().GetFocusable()) return Committed::kDone;
  return Report(number);
}

CTextEdit::Committed CTextEdit::CommitText(const TextLimits& limits) {
  if (entry_.Size() < limits.min_length || entry_.Size() > limits.max_length) {
    RestoreEntry();
    return Committed::kDone;
  }
  const bool is_unchanged = entry_.View() == text_.View();
  text_ = entry_;
  ShowEntry();
  if (enter_opens_edit_ && is_unchanged) return Committed::kDone;
  return Report(std::u16string{entry_.View()});
}

CTextEdit::Committed CTextEdit::Report(Value value) {
  const bool refused =
      ReportEvent({.code = EventCode::kActivated, .data = std::move(value)}).refused;
  return refused ? Committed::kRefused : Committed::kDone;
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
  caret_ = entry_.Size();
  caret_moved_ = false;
  if (edit_open_) return ShowEntry();
  GetLabel().SetText(IsPassword() ? std::u16string(entry_.Size(), kMaskCharacter) : text_.View());
}

void CTextEdit::ShowEntry() {
  const std::u16string mask(IsPassword() ? entry_.Size() : 0, kMaskCharacter);
  const std::u16string_view entry = IsPassword() ? mask : entry_.View();
  caret_ = std::min(caret_, entry.size());
  const bool is_typing = edited_ || edit_open_;
  if (!is_typing) first_shown_ = 0;
  const std::u16string_view shown = is_typing ? FitAroundCaret(entry) : entry;
  GetLabel().SetText(shown);
  GetLabel().SetCaretIndex(caret_ - first_shown_);
}

// The part of a long entry that fits the box, with the caret in it. The part moves only as far as
// the caret takes it, and the end of the entry stays in sight while there is room for it, so that
// typing at the end shows the newest characters.
std::u16string_view CTextEdit::FitAroundCaret(std::u16string_view shown) {
  const CTextLabel& label = GetLabel();
  const int room = label.GetTextWidth();
  const gfx::Font font = label.GetFont();
  const auto fits = [&](size_t from, size_t to) {
    return room <= 0 || TextMeasureRun(shown.substr(from, to - from), font) <= room;
  };
  // The character at the caret stays in sight too: it is the one that typing pushes on.
  const size_t in_sight = std::min(caret_ + 1, shown.size());
  first_shown_ = std::min(first_shown_, caret_);
  while (first_shown_ < caret_ && !fits(first_shown_, in_sight)) ++first_shown_;
  while (first_shown_ > 0 && fits(first_shown_ - 1, shown.size())) --first_shown_;
  size_t end = shown.size();
  while (end > caret_ && !fits(first_shown_, end)) --end;
  return shown.substr(first_shown_, end - first_shown_);
}

}  // namespace toolkit
