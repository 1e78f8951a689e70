/*
 * Shows a value's options as rows in a scroll view and moves a highlight over them. SetValue
 * builds the rows, and ApplyProperties builds them anew because they take their colours and font
 * when they are made. focused_row_ is the highlighted row, which Highlight changes and scrolls
 * into view; current_index_ is the choice last set by the display data or by stepping, to which
 * Escape returns. Enter, stepping and the rows' own callbacks lead to OnRowActivated, which offers
 * the choice to the host before reporting it. The width comes from outside, while the height is
 * worked out from the rows.
 */
#include "gui/toolkit/widgets/list_box.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/containers/scroll_view.h"
#include "gui/toolkit/layouts/linear_layout.h"
#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/values/option_tags.h"
#include "gui/toolkit/widgets/list_row.h"

namespace toolkit {
namespace {

constexpr int kMaxVisibleRows = 10;
constexpr int kRowIndent = 10;
constexpr int kScrollBarRoom = 14;
constexpr int kFrameHeight = 8;  // Above and below the rows together.

struct ColorProperties {
  Look look;
  PropertyId text;
  PropertyId back;
};

constexpr ColorProperties kListColors[] = {
    {Look::kNormal, PropListTextColor, PropListBackColor},
    {Look::kFocused, PropListFocusTextColor, PropListFocusBackColor},
    {Look::kHover, PropListHoverTextColor, PropListHoverBackColor},
};

constexpr ColorProperties kRowColors[] = {
    {Look::kNormal, PropRowTextColor, PropRowBackColor},
    {Look::kFocused, PropRowFocusTextColor, PropRowFocusBackColor},
    {Look::kHover, PropRowHoverTextColor, PropRowHoverBackColor},
    {Look::kHoverFocused, PropRowHoverFocusTextColor, PropRowHoverFocusBackColor},
};

// A row's own colour wins over the list's, and 0 stands for one that was not set.
PerLook<gfx::Color> MergeColors(PerLook<gfx::Color> row, const PerLook<gfx::Color>& list) {
  for (const ColorProperties& colors : kRowColors) {
    if (row[colors.look] == 0) row[colors.look] = list[colors.look];
  }
  // The highlight stays visible under the pointer.
  if (row.hover_focused == 0) row.hover_focused = row.focused;
  // No property sets a disabled colour for rows, so the list's is used.
  row.disabled = list.disabled;
  return row;
}

}  // namespace

int StepOption(int index, int count, ACTION_CODE action) {
  // Adding count - 1 steps back without a negative sum: of 5 options, 0 goes to (0 + 4) % 5 = 4,
  // and forwards 4 goes to 0. The count must not be 0.
  return (index + (action == ACTION_INCREASE ? 1 : count - 1)) % count;
}

CListBox::CListBox(CView& parent)
    : CControl{parent},
      scroll_view_{GetContentView().Add<CScrollView>(ScrollMode::kVertical)},
      rows_view_{scroll_view_.GetView().AddView()} {
  scroll_view_.SetContent(rows_view_);
  rows_view_.SetAutoHeight(true);
  rows_view_.SetLayout<CLinearLayout>(Axis::kVertical);

  Style().text_color = {.normal = theme::kText, .focused = theme::kText, .hover = theme::kAccent};
  Style().back_color = {.focused = theme::kRowHighlight, .hover = theme::kHighlightFill};
  Frame().border_color = theme::kControlBorder;
  Frame().background_color = theme::kField;

  CView& view = GetView();
  view.SetDrawBackground(true);
  view.SetDrawBorder(true);
  view.SetDrawShadow(true);
}

void CListBox::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const LayoutProperty& property : properties) {
    StoreColor(property);
    if (property.id == PropListFlag) dismiss_on_release_ = property.value.Flag();
    if (property.id == PropRowAutoHeight) {
      // Without automatic height the view's present height is kept as the room for the rows,
      // however many there are.
      fixed_height_ = property.value.Flag() ? std::nullopt : std::optional{GetView().GetHeight()};
    }
  }
  // Rows that exist already hold copies of the old colours.
  if (!rows_.empty()) BuildRows();
}

void CListBox::StoreColor(const LayoutProperty& property) {
  // Read as a colour whatever the property is, but stored only where the id matches.
  const gfx::Color color = property.value.Color();
  for (const auto& [look, text, back] : kListColors) {
    if (property.id == text) Style().text_color[look] = color;
    if (property.id == back) Style().back_color[look] = color;
  }
  for (const auto& [look, text, back] : kRowColors) {
    if (property.id == text) row_text_color_[look] = color;
    if (property.id == back) row_back_color_[look] = color;
  }
}

void CListBox::SetValue(ValueDescriptor value) {
  Base::SetValue(std::move(value));
  BuildRows();
}

void CListBox::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  // Other value types, and data that is no number, leave the highlight alone.
  if (GetValueType() != ValueType::kOptionText || !GetDisplayData().IsNumber()) return;
  // The narrowing turns 0xFFFF into -1, which the next line treats as no row.
  current_index_ = static_cast<int16_t>(GetDisplayData().Number());
  if (current_index_ < 0 || current_index_ >= GetRowCount()) return;
  Highlight(current_index_);
  FinishMove();
}

// ---- Rows

void CListBox::BuildRows() {
  FinishMove();
  // rows_ holds plain pointers to the rows, so it is emptied together with their views.
  rows_.clear();
  rows_view_.RemoveAllChildren();
  rows_view_.SetY(0);
  if (const auto* options = GetValue<OptionListValue>()) {
    for (size_t i = 0; i < CountChoices(*options); ++i) AddRow(options->entries[i]);
  }
  rows_view_.AutoSize();
  FitHeight();
  // The highlight stays at its index if the new list is long enough and otherwise goes to the
  // first row.
  Highlight(focused_row_ < GetRowCount() ? focused_row_ : 0);
  FinishMove();
}

void CListBox::AddRow(const OptionEntry& option) {
  CListRow& row = rows_view_.Add<CListRow>(rows_view_.GetWidth());
  // The row is not in rows_ yet, so the count is its own index, which it passes back when it is
  // activated.
  row.SetOwner([this](uint32_t index) { OnRowActivated(index); }, GetRowCount());
  row.SetPressListener([this](uint32_t index) { OnRowPressed(index); });
  rows_.push_back(&row);

  CTextLabel& label = row.GetLabel();
  label.SetVAlign(TextAlign::kCenter);
  label.SetFontGuid(Style().font_guid);
  if (Style().font_size != 0) label.SetFontSize(Style().font_size);

  ControlStyle& style = row.Style();
  style.text_color = MergeColors(row_text_color_, Style().text_color);
  style.back_color = MergeColors(row_back_color_, Style().back_color);
  std::u16string_view text = option.text;
  // Colours given in the option's text replace only the normal ones; the focused and hover colours
  // stay as merged.
  if (const auto colored = ParseOptionColors(text)) {
    text = colored->text;
    style.text_color.normal = colored->text_color;
    style.back_color.normal = colored->back_color;
  }

  row.SetRowWidth(GetRowWidth(), kRowIndent);
  row.SetValueType(ValueType::kText);
  // A row without text would have no height, and the highlight would vanish on it.
  row.SetDisplayData(std::u16string{text.empty() ? u" " : text});
  row.UpdateLook();
}

// The scroll bar is drawn beneath the rows, where a highlight would cover it.
int CListBox::GetRowWidth() const {
  // Counted from the value and not from rows_, which is still being filled when AddRow asks. Of 12
  // options, even the first row leaves room for the scroll bar.
  const auto* options = GetValue<OptionListValue>();
  const bool scrolls = options && options->entries.size() > kMaxVisibleRows;
  return rows_view_.GetWidth() - (scrolls ? kScrollBarRoom : 0);
}

int CListBox::GetVisibleRows() const { return std::min(GetRowCount(), kMaxVisibleRows); }

// Twelve rows of 20 give 10 * 20 + 8 = 208, and the other two are reached by scrolling. With no
// fixed height and no rows, the height stays as it was.
void CListBox::FitHeight() {
  int total = 0;
  for (int i = 0; i < GetVisibleRows(); ++i) total += rows_[i]->GetView().GetHeight();
  if (fixed_height_ || total > 0) GetView().SetHeight(fixed_height_.value_or(total) + kFrameHeight);
}

void CListBox::OnWidthChanged() {
  Base::OnWidthChanged();
  const int width = GetContentView().GetWidth() - 2 * Frame().inset;
  scroll_view_.GetView().SetX(Frame().inset);
  scroll_view_.GetView().SetWidth(width);
  if (width == rows_view_.GetWidth()) return;
  rows_view_.SetWidth(width);
  for (CListRow* row : rows_) row->SetRowWidth(GetRowWidth(), kRowIndent);
  // Rows may change their height with their width, so the sum is taken again.
  if (!rows_.empty()) FitHeight();
}

void CListBox::OnHeightChanged() {
  Base::OnHeightChanged();
  scroll_view_.GetView().SetY(kFrameHeight / 2);
  scroll_view_.GetView().SetHeight(GetContentView().GetHeight() - kFrameHeight);
}

// ---- The highlight

void CListBox::ShowHighlight(bool shown) {
  // Remembered so that Highlight can move to another row without showing it while the list lacks
  // the focus.
  highlight_shown_ = shown;
  if (!rows_.empty()) rows_[focused_row_]->SetHighlighted(shown);
}

void CListBox::Highlight(int index) {
  // After a rebuild the old index may lie beyond the new rows.
  if (focused_row_ < GetRowCount()) rows_[focused_row_]->SetHighlighted(false);
  // Of 5 rows, -1 gives 0 and 7 gives 4. Without rows the inner result is -1, which becomes 0, so
  // the index is never negative.
  focused_row_ = std::max(0, std::min(index, GetRowCount() - 1));
  if (rows_.empty()) return;
  rows_[focused_row_]->SetHighlighted(highlight_shown_);

  FinishMove();
  if (const auto edge = EdgeHiding(focused_row_)) {
    // A glide still under way could carry the rows off the place they are given next.
    scroll_view_.StopGliding();
    AnchorChild(rows_view_, rows_[focused_row_]->GetView(), scroll_view_.GetView(), 0,
                Axis::kVertical, *edge);
  }
}

// A row that is partly outside counts as hidden. One that sticks out on both sides gives the
// start, which is tested first.
std::optional<Edge> CListBox::EdgeHiding(int index) const {
  const gfx::Rect row = rows_[index]->GetView().GetBounds();
  const gfx::Rect viewport = scroll_view_.GetView().GetBounds();
  if (row.top < viewport.top) return Edge::kStart;
  if (row.bottom > viewport.bottom) return Edge::kEnd;
  return std::nullopt;
}

void CListBox::OnFocusIn() {
  Base::OnFocusIn();
  ShowHighlight(true);
}

void CListBox::OnFocusOut() {
  Base::OnFocusOut();
  ShowHighlight(false);
}

// ---- Input

bool CListBox::OnKey(ACTION_CODE action) {
  switch (action) {
    case ACTION_NEXT_FIELD: return Base::OnKey(action);
    case ACTION_ESCAPE:
      // Highlight limits the index, so a negative current_index_ leads to the first row.
      if (current_index_ < GetRowCount()) Highlight(current_index_);
      if (IsListening()) ReportEvent(EventCode::kDismissed);
      return true;
    case ACTION_SELECT:
      if (!rows_.empty()) OnRowActivated(focused_row_);
      return true;
    case ACTION_INCREASE:
    case ACTION_DECREASE:
      // StepOption would divide by zero here.
      if (rows_.empty()) return true;
      // Steps from the highlighted row, which the arrow keys may have moved away from the current
      // choice.
      current_index_ = StepOption(focused_row_, GetRowCount(), action);
      OnRowActivated(current_index_);
      return true;
    default: return MoveByKey(action);
  }
}

// These moves stop at the first and last row, where Highlight limits them, whereas stepping wraps
// round.
bool CListBox::MoveByKey(ACTION_CODE action) {
  switch (action) {
    case ACTION_UP: Highlight(focused_row_ - 1); break;
    case ACTION_DOWN: Highlight(focused_row_ + 1); break;
    case ACTION_HOME: Highlight(0); break;
    case ACTION_END: Highlight(GetRowCount() - 1); break;
    case ACTION_PAGE_UP: TurnPage(Edge::kStart); break;
    case ACTION_PAGE_DOWN: TurnPage(Edge::kEnd); break;
    default: return false;
  }
  return true;
}

// The first row hidden by `edge` ends up at the opposite one.
void CListBox::TurnPage(Edge edge) {
  FinishMove();
  const int step = edge == Edge::kStart ? -1 : 1;
  // With 30 rows of equal height, 0 to 9 in view and the highlight on 0, paging down finds row 10
  // and highlights 10 + 9 = 19. That row is anchored at the bottom, which leaves row 10 at the
  // top. If no row is hidden that way, nothing moves.
  for (int index = focused_row_; index >= 0 && index < GetRowCount(); index += step) {
    if (EdgeHiding(index) != edge) continue;
    Highlight(index + step * (GetVisibleRows() - 1));
    return;
  }
}

void CListBox::OnRowActivated(uint32_t index) {
  if (!IsEnabled()) return;
  Highlight(static_cast<int>(index));
  // The host is asked only if there is a listener, and a choice that it takes is not reported. The
  // highlight has moved in either case.
  if (IsListening() && !GetHost().TakeListChoice(index)) ReportEvent(EventCode::kActivated, index);
}

void CListBox::OnReleaseElsewhere(const PointerEvent& event) {
  // To the pointer dispatcher, the list's own rows are elsewhere too.
  if (dismiss_on_release_ && IsListening() && !GetView().Contains(event.hit)) {
    ReportEvent(EventCode::kDismissed);
  }
}

}  // namespace toolkit
