#include "textui/screen/console_writer.h"

#include <algorithm>

#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

// Up to this many unchanged cells cost less to write again than a cursor move does.
constexpr size_t kCheapCells = 10;

struct ColumnRange {
  size_t begin = 0;
  size_t end = 0;

  size_t Size() const { return end - begin; }
};

size_t NextGlyph(std::span<const Cell> row, size_t column) {
  return std::min(column + (IsWideChar(row[column].character) ? 2 : 1), row.size());
}

// The glyphs from `begin` on that share an attribute.
ColumnRange RunAt(std::span<const Cell> row, size_t begin) {
  size_t end = begin;
  while (end < row.size() && row[end].attribute == row[begin].attribute) end = NextGlyph(row, end);
  return {begin, end};
}

// The part of a run that has to be written; it never splits a wide glyph.
ColumnRange PartToWrite(ColumnRange run, std::span<const Cell> wanted,
                        std::span<const Cell> shown) {
  if (run.Size() <= kCheapCells) return run;

  ColumnRange changed{run.end, run.end};
  for (size_t column = run.begin; column < run.end; column = NextGlyph(wanted, column)) {
    if (wanted[column].attribute != shown[column].attribute) return run;
    // Replacing the left half of a wide glyph also wipes its right half.
    const bool uncovered = column > 0 && wanted[column - 1] != shown[column - 1] &&
                           IsWideChar(shown[column - 1].character);
    if (wanted[column] == shown[column] && !uncovered) continue;
    changed = {std::min(changed.begin, column), NextGlyph(wanted, column)};
  }
  if (changed.begin - run.begin <= kCheapCells) changed.begin = run.begin;
  if (run.end - changed.end <= kCheapCells) changed.end = run.end;
  return changed;
}

}  // namespace

void ConsoleWriter::UpdateRow(size_t row, std::span<const Cell> wanted,
                              std::span<const Cell> shown) {
  if (std::equal(wanted.begin(), wanted.end(), shown.begin())) return;
  console_.EnableCursor(&console_, false);
  cursor_column_.reset();
  for (size_t column = 0; column < wanted.size();) {
    const ColumnRange run = RunAt(wanted, column);
    const ColumnRange part = PartToWrite(run, wanted, shown);
    if (part.Size() != 0) Write(part.begin, row, wanted.subspan(part.begin, part.Size()));
    column = run.end;
  }
}

void ConsoleWriter::Write(size_t column, size_t row, std::span<const Cell> cells) {
  char16_t text[kFullScreenSize.columns + 1] = {};
  size_t length = 0;
  for (size_t at = 0; at < cells.size(); at = NextGlyph(cells, at)) {
    const char16_t character = cells[at].character;
    // Control characters would move the cursor, and half a wide glyph would wrap.
    const bool printable = character >= u' ' && at + CharCells(character) <= cells.size();
    text[length++] = printable ? character : u' ';
  }

  if (attribute_ != cells.front().attribute) {
    attribute_ = cells.front().attribute;
    console_.SetAttribute(&console_, *attribute_);
  }
  if (cursor_column_ != column) console_.SetCursorPosition(&console_, column, row);
  console_.OutputString(&console_, text);
  cursor_column_ = column + cells.size();
}

}  // namespace textui
