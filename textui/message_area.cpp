#include "textui/message_area.h"

#include <algorithm>

#include "platform/base/instance.h"
#include "textui/screen/drawing.h"
#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

Cell* RowStart(size_t row) { return ActiveCells().data() + row * PostScreenColumns(); }

}  // namespace

PostMessageArea& PostMessageArea::GetInstance() { return Instance<PostMessageArea>(); }

void PostMessageArea::Reset() {
  top_ = 0;
  cursor_ = {};
  ready_ = false;
}

size_t PostMessageArea::Bottom() const { return std::min(kBottomRow, PostScreenRows() - 1); }

size_t PostMessageArea::Width() const { return std::min(kWidth, PostScreenColumns()); }

CellPosition PostMessageArea::Cursor() const {
  return {std::min(cursor_.column, PostScreenColumns() - 1),
          std::min(cursor_.row, PostScreenRows() - 1)};
}

bool PostMessageArea::SetCursor(CellPosition position) {
  if (position.column >= PostScreenColumns() || position.row >= PostScreenRows()) return false;
  cursor_ = position;
  return true;
}

void PostMessageArea::WritePostMessage(std::u16string_view text, Mode mode) {
  do {
    const size_t length = std::min(text.find_first_of(u"\r\n"), text.size());
    WriteLine(text.substr(0, length), mode);
    text.remove_prefix(length);
    if (text.starts_with(u"\r\n")) text.remove_prefix(1);
    if (text.empty()) break;

    // A message line ends its row anyway; a line end behind it adds no empty one.
    if (text.size() == 1 && mode == Mode::kMessageLine) break;
    cursor_ = {0, cursor_.row + (text.front() == u'\n' ? 1 : 0)};
    text.remove_prefix(1);
  } while (!text.empty());

  if (mode == Mode::kMessageLine) {
    cursor_ = {0, cursor_.row + 1};
  } else {
    cursor_.column %= PostScreenColumns();
    if (cursor_.row > Bottom()) {
      ScrollPostMessageArea();
      cursor_.row = Bottom();
    }
  }
  if (ready_) FlushScreenBuffer();
}

void PostMessageArea::WriteLine(std::u16string_view line, Mode mode) {
  const bool in_area = mode == Mode::kMessageLine;
  const size_t right_edge = in_area ? Width() : PostScreenColumns();
  const size_t last_row = in_area ? Bottom() : PostScreenRows() - 1;

  if (cursor_.column >= right_edge) cursor_ = {0, cursor_.row + 1};
  for (;;) {
    if (cursor_.row > last_row) {
      ScrollPostMessageArea();
      cursor_ = {0, Bottom()};
    }
    const std::u16string_view piece =
        line.substr(0, CharsThatFit(line, right_edge - cursor_.column));
    DrawString(cursor_.column, cursor_.row, piece, attribute_);
    if (ready_) MarkRowsDirty(cursor_.row, cursor_.row);
    cursor_.column += CellWidth(piece);
    line.remove_prefix(piece.size());
    if (line.empty()) return;
    cursor_ = {0, cursor_.row + 1};
  }
}

void PostMessageArea::ScrollPostMessageArea() {
  const size_t bottom = Bottom();
  for (size_t row = top_; row < bottom; ++row) {
    std::copy_n(RowStart(row + 1), Width(), RowStart(row));
  }
  std::fill_n(RowStart(bottom), Width(), kBlankCell);
  if (ready_) MarkRowsDirty(std::min(top_, bottom), bottom);
}

void PostMessageArea::SetPostMessageArea(size_t first_row) {
  if (!ready_) MoveTo(std::min(first_row, Bottom()));
  ready_ = true;
  // The cursor's own row counts when text was written up to the cursor.
  const size_t end_row = cursor_.row + (cursor_.column > 0 ? 1 : 0);
  if (top_ >= end_row) return;
  MarkRowsDirty(top_, end_row - 1);
  FlushScreenBuffer();
}

void PostMessageArea::MoveTo(size_t first_row) {
  const size_t end_row = std::min(cursor_.row + (cursor_.column > 0 ? 1 : 0), PostScreenRows());
  const size_t kept_rows = std::min(end_row, Bottom() + 1 - first_row);
  const size_t old_top = end_row - kept_rows;

  const SavedScreen messages = SaveScreen();
  ClearScreenBuffer();
  if (messages) {
    std::copy_n(messages->cells + old_top * PostScreenColumns(), kept_rows * PostScreenColumns(),
                RowStart(first_row));
  }
  top_ = first_row;
  cursor_.row = first_row + kept_rows - (cursor_.column > 0 ? 1 : 0);
}

}  // namespace textui
