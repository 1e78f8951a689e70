// Drawing on the active text screen. Positions and sizes are in cells; nothing is flushed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "textui/screen/text_screen.h"

namespace textui {

struct CellRect {
  size_t column = 0;
  size_t row = 0;
  size_t width = 0;
  size_t height = 0;
};

enum class Alignment : uint8_t { kCenter = 0, kLeft = 1, kRight = 2 };

struct BoxStyle {
  bool frame = false;
  bool shadow = false;
};

// One line with colour escapes. Text that passes the right edge goes on in the next row.
void DrawString(size_t column, size_t row, std::u16string_view text, Attribute attribute);

// Aligns the text between two columns. Only centred text is cut to fit.
void DrawAlignedString(size_t left, size_t right, size_t row, Alignment alignment,
                       std::u16string_view text, Attribute attribute);

// Wraps the text to the area's width and draws as many non-empty lines as it has rows.
void DrawMultiLineString(CellRect area, std::u16string_view text, Attribute attribute);

// Blanks the area, short of the screen's last row and column. Attribute 0 fills with black.
void FillRectangle(CellRect area, Attribute attribute);

// A single-line frame in the colours of the cells beneath it.
void DrawBoxFrame(CellRect area);

void DrawBox(CellRect area, Attribute attribute, BoxStyle style);

}  // namespace textui
