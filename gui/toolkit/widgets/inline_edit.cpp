/*
 * Edits a text in entry_, with caret_ as an index into it, and has the label display both. Keys
 * and clicks change these two, and ShowEntry then hands them to the label, whose layout in turn
 * tells where the caret goes on a click or a move between lines. SetDisplayData fills the entry
 * from a value, and losing the focus turns the entry back into one. caret_ has to stay between 0
 * and the entry's length, because inserting and erasing rely on it.
 */
#include "gui/toolkit/widgets/inline_edit.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/text/value_text.h"

namespace toolkit {
namespace {

constexpr float kLineGap = 26;
// From the corner of the control to that of its text, as a click reckons it.
constexpr gfx::Point kClickOffset{15, 5};

}  // namespace

CInlineEdit::CInlineEdit(CView& parent) : CTextField{parent} { GetLabel().SetLineGap(kLineGap); }

void CInlineEdit::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  entry_.clear();
  if (!GetDisplayData().IsEmpty()) {
    const std::u16string text = FormatValue(GetDisplayData());
    entry_ = text.substr(0, MaxLength());
    GetLabel().SetText(text);
  }
  // A new text may be shorter than the old one and leave the caret past its end.
  caret_ = std::min(caret_, entry_.size());
  GetLabel().SetCaretIndex(caret_);
  FitToLabel();
}

// Hovering changes nothing here, and the disabled look wins over the focused one.
void CInlineEdit::UpdateLook() {
  const Look unhovered = IsFocused() ? Look::kFocused : Look::kNormal;
  const Look look = GetLook() == Look::kDisabled ? Look::kDisabled : unhovered;
  ShowTextColor(look);
  ShowBackColor(look);
}

void CInlineEdit::OnFocusIn() {
  GetLabel().SetCaretVisible(true);
  Base::OnFocusIn();
}

void CInlineEdit::OnFocusOut() {
  const auto range = GetNumberRange();
  // With a number range the entry is read as a number in the range's radix; without one it is kept
  // as text.
  Value entered = range ? TextToValue(entry_, GetValueType(), range->GetRadix()) : Value{entry_};
  // An emptied field, or one that holds no number, keeps the value it had.
  // Not the override, which would lay the text out afresh.
  if (!entry_.empty() && !entered.IsEmpty()) CControl::SetDisplayData(std::move(entered));
  GetLabel().SetCaretVisible(false);
  Base::OnFocusOut();
  GetHost().HideInputPanel();
}

void CInlineEdit::OnClick(const PointerEvent& event) {
  if (!IsEnabled()) return;
  PlaceCaret({event.x - kClickOffset.x, event.y - kClickOffset.y});
  ShowEntry();
  GetHost().ShowInputPanel(InputPanelKind::kText);
  UpdateLook();
}

bool CInlineEdit::OnKey(ACTION_CODE action) {
  switch (action) {
    case ACTION_NEXT_FIELD:
    // Left unhandled, with the entry and the caret untouched.
    case ACTION_PREVIOUS_FIELD: return false;
    // caret_ is unsigned, so taking 1 from 0 would wrap round to a huge index.
    case ACTION_LEFT: caret_ -= caret_ > 0 ? 1 : 0; break;
    case ACTION_RIGHT: caret_ = std::min(caret_ + 1, entry_.size()); break;
    case ACTION_UP: MoveCaretByLine(CaretMove::kUp); break;
    case ACTION_DOWN: MoveCaretByLine(CaretMove::kDown); break;
    case ACTION_BACKSPACE:
      // The caret steps back first, so the character that was before it goes, and the caret ends
      // in the gap.
      if (caret_ > 0) entry_.erase(--caret_, 1);
      break;
    default:
      // A key with a scan code and no case above is swallowed without effect; one with neither
      // scan code nor character is left to the caller.
      if (GetKeyScanCode() != 0) break;
      if (GetKeyChar() == 0) return false;
      Insert(GetKeyChar() == u'\r' ? u'\n' : GetKeyChar());
  }
  ShowEntry();
  return true;
}

// The character is put in on trial, because the line count is known only once the label has the
// new text.
void CInlineEdit::Insert(char16_t character) {
  if (!CanEdit() || entry_.size() >= MaxLength()) return;
  entry_.insert(caret_++, 1, character);
  ShowEntry();

  // A final line break opens an empty line, which is counted too. Nine lines and such a break make
  // 10, so the break is taken out again.
  const size_t lines = GetLabel().GetLineCount() + (entry_.ends_with(u'\n') ? 1 : 0);
  if (lines <= kMaxLines) return;
  entry_.erase(--caret_, 1);
  ShowEntry();
  GetHost().ReportLineLimit();
}

void CInlineEdit::MoveCaretByLine(CaretMove move) {
  const TextLayout& layout = GetLabel().LayOut();
  const gfx::Font font = GetLabel().GetFont();
  const auto line = layout.LineOfIndex(caret_);
  const auto position = layout.CaretPosition(font, caret_);
  if (!line || !position) return;
  // Up on the first line and down on the last leave the caret where it is.
  if (move == CaretMove::kUp ? *line == 0 : *line + 1 == layout.Lines().size()) return;

  // Measured from the start of its line, so that the caret keeps its distance even if the next
  // line starts at another x.
  const int x = position->x - layout.Lines()[*line].origin.x;
  const size_t target = move == CaretMove::kUp ? *line - 1 : *line + 1;
  caret_ = std::min(layout.TextIndexFromX(font, move, target, x), entry_.size());
}

void CInlineEdit::PlaceCaret(gfx::Point point) {
  const TextLayout& layout = GetLabel().LayOut();
  const auto lines = layout.Lines();
  // Takes the first line whose origin is not above the point. With origins at 20, 46 and 72, a y
  // of 30 finds the second line, and a y of 80 finds none and puts the caret at the end.
  const auto hit = std::find_if(lines.begin(), lines.end(),
                                [&](const TextLine& line) { return line.origin.y >= point.y; });
  const size_t index = hit == lines.end() ? entry_.size()
                                          : layout.TextIndexNearestX(GetLabel().GetFont(),
                                                                     hit - lines.begin(), point.x);
  caret_ = std::min(index, entry_.size());
}

void CInlineEdit::ShowEntry() {
  if (!CanEdit()) return;
  GetLabel().SetCaretIndex(caret_);
  GetLabel().SetText(entry_);
}

}  // namespace toolkit
