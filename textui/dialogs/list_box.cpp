#include "textui/dialogs/list_box.h"

#include <algorithm>

#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

// What the list leaves free of the screen, for its title and help sections.
constexpr size_t kReservedRows = 10;
constexpr size_t kReservedColumns = 6;
// The frame and a blank, on both sides.
constexpr size_t kSideCells = 4;

}  // namespace

void TextListBox::SetListItems(std::u16string title, std::u16string_view help,
                               std::vector<Row> rows) {
  rows_ = std::move(rows);
  selected_ = first_shown_ = 0;
  popup_ = {.layout = TextPopup::Layout::kSectioned,
            .height = std::min(rows_.size() + 2, PostScreenRows() - kReservedRows),
            .attribute = PopupAttribute(),
            .title = std::move(title),
            .help = SplitLines(help)};

  size_t width = popup_.title.empty() ? 0 : CellWidth(popup_.title) + 7;
  for (const Row& row : rows_) width = std::max(width, CellWidth(row.text));
  for (const auto& line : popup_.help) width = std::max(width, CellWidth(line) + kSideCells);
  popup_.width =
      std::min(width, PostScreenColumns() - kReservedColumns) + kSideCells + (Scrolls() ? 1 : 0);
}

bool TextListBox::TrySelect(size_t row) {
  if (rows_[row].kind != RowKind::kSelectable) return false;
  const size_t last_shown = first_shown_ + WindowRows() - 1;
  const bool jumped = row > last_shown + 1 && row + WindowRows() <= rows_.size();
  if (row < first_shown_ || jumped) {
    first_shown_ = row;
  } else if (row > last_shown) {
    first_shown_ = row + 1 - WindowRows();
  }
  selected_ = row;
  return true;
}

bool TextListBox::SelectFrom(size_t row) {
  for (size_t step = 0; step < rows_.size(); ++step) {
    if (TrySelect((row + step) % rows_.size())) return true;
  }
  return false;
}

void TextListBox::SelectPrevious() {
  for (size_t step = 1; step < rows_.size(); ++step) {
    if (TrySelect((selected_ + rows_.size() - step) % rows_.size())) return;
  }
}

void TextListBox::Draw() const {
  popup_.Draw();
  for (size_t i = 0; i < WindowRows(); ++i) DrawRow(first_shown_ + i);
  if (Scrolls()) DrawScrollBar();
}

void TextListBox::DrawRow(size_t index) const {
  const CellRect area = popup_.Area();
  const size_t screen_row = area.row + 1 + index - first_shown_;
  const Row& row = rows_[index];
  if (row.kind == RowKind::kSeparator) return popup_.DrawSeparator(screen_row, !Scrolls());

  Attribute attribute = index == selected_ ? kSelectedAttribute : popup_.attribute;
  if (row.kind == RowKind::kGreyed) attribute = WithForeground(popup_.attribute, EFI_LIGHTGRAY);
  const size_t room = area.width - kSideCells - (Scrolls() ? 1 : 0);
  DrawString(area.column + 2, screen_row, CutToCells(row.text, room), attribute);
}

void TextListBox::DrawScrollBar() const {
  const CellRect area = popup_.Area();
  const size_t track = WindowRows();
  const size_t thumb_first = track * first_shown_ / rows_.size() + 1;
  const size_t thumb_last = track * (first_shown_ + track - 1) / rows_.size() + 1;
  for (size_t i = 0; i < track; ++i) {
    const char16_t* glyph = i >= thumb_first && i <= thumb_last ? u"█" : u"░";
    if (i == 0) glyph = u"▲";
    if (i == track - 1) glyph = u"▼";
    DrawString(area.column + area.width - 2, area.row + 1 + i, glyph, popup_.attribute);
  }
}

}  // namespace textui
