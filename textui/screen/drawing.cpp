#include "textui/screen/drawing.h"

#include <algorithm>
#include <string>

#include "platform/text/color_escape.h"
#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

constexpr size_t kShadowColumns = 2;
constexpr size_t kShadowRows = 1;
constexpr Attribute kShadowAttribute = 0x00;

void DrawFrameEdge(const CellRect& area, size_t row, char16_t left, char16_t right) {
  std::u16string edge(std::clamp<size_t>(area.width, 2, PostScreenColumns()), u'─');
  edge.front() = left;
  edge.back() = right;
  DrawString(area.column, row, edge, kKeepAttribute);
}

}  // namespace

void DrawString(size_t column, size_t row, std::u16string_view text, Attribute attribute) {
  const std::span<Cell> cells = ActiveCells();
  if (row >= PostScreenRows() || column >= cells.size()) return;

  size_t position = row * PostScreenColumns() + column;
  Attribute current = attribute;
  while (!text.empty() && position < cells.size()) {
    if (const auto escape = ParseColorEscape(text)) {
      current = escape->ApplyTo(attribute);
      text.remove_prefix(escape->length);
      continue;
    }
    const size_t width = std::min(CharCells(text.front()), cells.size() - position);
    if (width > 0) cells[position].character = text.front();
    if (current != kKeepAttribute) {
      for (Cell& cell : cells.subspan(position, width)) cell.attribute = current;
    }
    position += width;
    text.remove_prefix(1);
  }
}

void DrawAlignedString(size_t left, size_t right, size_t row, Alignment alignment,
                       std::u16string_view text, Attribute attribute) {
  const size_t span = right > left ? right - left : 0;
  const size_t spare = span - std::min(CellWidth(text), span);
  size_t column = left;
  if (alignment == Alignment::kRight) column += spare;
  if (alignment == Alignment::kCenter) {
    column += spare / 2;
    text = text.substr(0, CharsThatFit(text, span));
  }
  DrawString(column, row, text, attribute);
}

void DrawMultiLineString(CellRect area, std::u16string_view text, Attribute attribute) {
  size_t drawn = 0;
  for (const std::u16string& wrapped : WrapString(text, area.width)) {
    // Wrapping leaves a lone carriage return in its line; here it ends one.
    for (std::u16string_view rest = wrapped; !rest.empty() && drawn < area.height;) {
      const std::u16string_view line = rest.substr(0, rest.find(u'\r'));
      if (!line.empty()) DrawString(area.column, area.row + drawn++, line, attribute);
      rest.remove_prefix(std::min(line.size() + 1, rest.size()));
    }
  }
}

void FillRectangle(CellRect area, Attribute attribute) {
  const ScreenSize screen = PostScreenSize();
  if (area.column >= screen.columns - 1 || area.row >= screen.rows - 1) return;
  const size_t width = std::min(area.width, screen.columns - 1 - area.column);
  const size_t height = std::min(area.height, screen.rows - 1 - area.row);

  const std::span<Cell> cells = ActiveCells();
  for (size_t row = area.row; row < area.row + height; ++row) {
    const size_t start = row * screen.columns + area.column;
    // A wide glyph just left of the area would reach into it.
    if (area.column > 0 && IsWideChar(ShownCells()[start - 1].character)) {
      cells[start - 1].character = u' ';
    }
    std::fill_n(&cells[start], width, Cell{.character = u' ', .attribute = attribute});
  }
}

void DrawBoxFrame(CellRect area) {
  if (area.height == 0) return;
  const size_t bottom = area.row + area.height - 1;
  DrawFrameEdge(area, area.row, u'┌', u'┐');
  DrawFrameEdge(area, bottom, u'└', u'┘');
  for (size_t row = area.row + 1; row < std::min(bottom, PostScreenRows()); ++row) {
    DrawString(area.column, row, u"│", kKeepAttribute);
    DrawString(area.column + area.width - 1, row, u"│", kKeepAttribute);
  }
}

void DrawBox(CellRect area, Attribute attribute, BoxStyle style) {
  if (style.shadow) {
    FillRectangle({area.column + kShadowColumns, area.row + kShadowRows, area.width, area.height},
                  kShadowAttribute);
  }
  FillRectangle(area, attribute);
  if (style.frame && area.width != 0) DrawBoxFrame(area);
}

}  // namespace textui
