// Measuring and wrapping text in cells: one for a narrow glyph, two for a wide one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace textui {

bool IsWideChar(char16_t character);

// The cells that one character takes: 1, 2, or 0 for the two marks that select a glyph width.
size_t CharCells(char16_t character);

// The cells that the text takes on the screen. Colour escapes take none.
size_t CellWidth(std::u16string_view text);

// How many leading characters fit into `cells`.
size_t CharsThatFit(std::u16string_view text, size_t cells);

// Breaks the text at its line ends, and at blanks where a line is wider than `width`. A colour
// in force at the end of a line is repeated at the start of the next.
std::vector<std::u16string> WrapString(std::u16string_view text, size_t width);

}  // namespace textui
