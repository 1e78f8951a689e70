// Measuring and rendering text in the firmware's own font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"
#include "platform/uefi/protocols/graphics_output.h"

// GetTextWidth counts this much for each narrow cell; a wide glyph takes two cells.
inline constexpr size_t kWidthUnitsPerCell = 19;

// A character without a glyph measures like a space.
size_t GetTextWidth(std::u16string_view text);

inline size_t GetTextCellWidth(std::u16string_view text) {
  return GetTextWidth(text) / kWidthUnitsPerCell;
}

size_t GetStringCellWidth(EFI_HII_HANDLE handle, EFI_STRING_ID id);

// The cells of the widest line; lines end in a carriage return and a line feed.
size_t GetTextMaxLineCells(std::u16string_view text);
size_t GetStringMaxLineCells(EFI_HII_HANDLE handle, EFI_STRING_ID id);

void ReleaseGlyphWidthCache();

// A string for the text console: in English when the font lacks glyphs for the user's language.
std::u16string GetConsoleString(EFI_HII_HANDLE handle, EFI_STRING_ID id);
std::u16string GetConsoleString(EFI_STRING_ID id);

struct RenderedText {
  size_t width;
  size_t height;
  std::vector<EFI_GRAPHICS_OUTPUT_BLT_PIXEL> pixels;
};

// A picture of the text's first line, as large as that line.
Result<RenderedText> RenderStringToImage(std::u16string_view text,
                                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL foreground,
                                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL background);
