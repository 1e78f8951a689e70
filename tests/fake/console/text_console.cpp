/*
 * Interprets the strings written through the text output protocol and keeps the result as one
 * row-major vector of cells. Text goes from OutputString through Put, one character at a time, and
 * FeedLine scrolls by shifting the vector. The number of rows is not stored but follows from the
 * size of the vector and the column count, so these two must change together. The cursor and the
 * current attribute live in the mode structure that callers see through the protocol.
 */
#include "tests/fake/console/text_console.h"

#include <algorithm>

#include "tests/fake/machine.h"

namespace fake {
namespace {

struct ModeSize {
  size_t columns;
  size_t rows;
};
constexpr ModeSize kModes[] = {{80, 25}, {0, 0}, {100, 31}, {128, 40}};

// Marks in HII strings that choose the glyph width and take no cell.
constexpr char16_t kNarrowMark = 0xFFF0;
constexpr char16_t kWideMark = 0xFFF1;

}  // namespace

void TextConsole::PowerOn() {
  transcript_.clear();
  mode_ = {.MaxMode = std::size(kModes), .CursorVisible = true};
  // Comes after the assignment to mode_, which would otherwise wipe the attribute, mode number and
  // cursor set here.
  Reset(false);

  protocol_.Bind<&TextConsole::Reset>(protocol_.Reset);
  protocol_.Bind<&TextConsole::OutputString>(protocol_.OutputString);
  protocol_.Bind<&TextConsole::TestString>(protocol_.TestString);
  protocol_.Bind<&TextConsole::QueryMode>(protocol_.QueryMode);
  protocol_.Bind<&TextConsole::SetMode>(protocol_.SetMode);
  protocol_.Bind<&TextConsole::SetAttribute>(protocol_.SetAttribute);
  protocol_.Bind<&TextConsole::ClearScreen>(protocol_.ClearScreen);
  protocol_.Bind<&TextConsole::SetCursorPosition>(protocol_.SetCursorPosition);
  protocol_.Bind<&TextConsole::EnableCursor>(protocol_.EnableCursor);
  protocol_.Mode = &mode_;

  EFI_SYSTEM_TABLE& table = machine().system_table();
  table.ConsoleOutHandle = table.StandardErrorHandle = machine().handles().Install(protocol_.get());
  table.ConOut = table.StdErr = table.ConsoleOutHandle ? protocol_.get() : nullptr;
}

std::u16string TextConsole::Row(size_t row) const {
  std::u16string text;
  for (size_t column = 0; column < columns_; ++column) text += At(column, row).character;
  // In a row of blanks the search returns npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  return text.erase(text.find_last_not_of(u' ') + 1);
}

std::u16string TextConsole::Text() const {
  std::u16string text;
  for (size_t row = 0; row < rows(); ++row) text += Row(row) + u'\n';
  return text;
}

std::optional<TextConsole::Position> TextConsole::Find(std::u16string_view text) const {
  for (size_t row = 0; row < rows(); ++row) {
    const auto line = std::span{cells_}.subspan(row * columns_, columns_);
    // Searches one row at a time, so text that wraps onto the next row is not found. An empty text
    // is never found either, since its match is an empty range.
    const auto found = std::ranges::search(line, text, {}, &Cell::character);
    if (!found.empty()) return Position{static_cast<size_t>(found.begin() - line.begin()), row};
  }
  return std::nullopt;
}

EFI_STATUS TextConsole::Reset(bool) {
  // Set before SetMode, which clears the screen with blanks of the current attribute.
  mode_.Attribute = TextAttribute(EFI_LIGHTGRAY, EFI_BLACK);
  return SetMode(0);
}

EFI_STATUS TextConsole::OutputString(const char16_t* text) {
  machine().events().RequireTpl(TPL_NOTIFY, "OutputString");
  transcript_ += text;
  for (; *text; ++text) Put(*text);
  return EFI_SUCCESS;
}

EFI_STATUS TextConsole::QueryMode(size_t mode, size_t* columns, size_t* rows) {
  if (mode >= std::size(kModes) || kModes[mode].columns == 0) return EFI_UNSUPPORTED;
  *columns = kModes[mode].columns;
  *rows = kModes[mode].rows;
  return EFI_SUCCESS;
}

EFI_STATUS TextConsole::SetMode(size_t mode) {
  size_t rows = 0;
  // An unsupported mode returns here with columns_ untouched, so the old screen stays whole.
  RETURN_IF_FAILED(QueryMode(mode, &columns_, &rows));
  mode_.Mode = static_cast<int32_t>(mode);
  // Must precede ClearScreen, which fills these cells and checks the cursor against rows(). Mode 0
  // gives 80 * 25 = 2000 cells.
  cells_.resize(columns_ * rows);
  return ClearScreen();
}

EFI_STATUS TextConsole::SetAttribute(size_t attribute) {
  if (attribute > TextAttribute(EFI_WHITE, EFI_LIGHTGRAY)) return EFI_UNSUPPORTED;
  mode_.Attribute = static_cast<int32_t>(attribute);
  return EFI_SUCCESS;
}

EFI_STATUS TextConsole::ClearScreen() {
  std::ranges::fill(cells_, Blank());
  return SetCursorPosition(0, 0);
}

EFI_STATUS TextConsole::SetCursorPosition(size_t column, size_t row) {
  if (column >= columns_ || row >= rows()) return EFI_UNSUPPORTED;
  mode_.CursorColumn = static_cast<int32_t>(column);
  mode_.CursorRow = static_cast<int32_t>(row);
  return EFI_SUCCESS;
}

EFI_STATUS TextConsole::EnableCursor(bool visible) {
  mode_.CursorVisible = visible;
  return EFI_SUCCESS;
}

void TextConsole::Put(char16_t character) {
  switch (character) {
    case kNarrowMark:
    case kWideMark: break;
    case u'\r': mode_.CursorColumn = 0; break;
    case u'\n': FeedLine(); break;
    // Only moves the cursor: the character stays in its cell, and column 0 does not lead back to
    // the row above.
    case u'\b': mode_.CursorColumn = std::max(mode_.CursorColumn - 1, 0); break;
    default:
      cells_[mode_.CursorRow * columns_ + mode_.CursorColumn] = {character, Blank().attribute};
      // Writing to the last cell of the screen scrolls it, as on a real console.
      if (static_cast<size_t>(++mode_.CursorColumn) == columns_) {
        // Wrapping at once keeps the column below columns_ between calls, so the index above stays
        // in range. In mode 0, a character in column 79 moves the cursor to column 0 of the next
        // row.
        mode_.CursorColumn = 0;
        FeedLine();
      }
  }
}

void TextConsole::FeedLine() {
  if (static_cast<size_t>(mode_.CursorRow) + 1 < rows()) {
    ++mode_.CursorRow;
    return;
  }
  // On the last row the cursor stays and the text moves up. One row goes and one comes, so rows()
  // is the same afterwards; the new row takes the current attribute.
  cells_.erase(cells_.begin(), cells_.begin() + static_cast<ptrdiff_t>(columns_));
  cells_.insert(cells_.end(), columns_, Blank());
}

}  // namespace fake
