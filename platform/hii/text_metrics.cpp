#include "platform/hii/text_metrics.h"

#include <algorithm>
#include <array>

#include "platform/base/instance.h"
#include "platform/base/text.h"
#include "platform/hii/hii_protocols.h"
#include "platform/hii/language.h"
#include "platform/hii/strings.h"
#include "platform/uefi/pool.h"

namespace {

// Pixels by code point; 0 while unknown.
struct GlyphWidthCache {
  std::array<uint8_t, 0x10000> widths{};
};

// The font allocates an image's record and its pixels separately.
void FreeFontImage(EFI_IMAGE_OUTPUT* image) {
  const PoolPtr<EFI_IMAGE_OUTPUT> record{image};
  const PoolPtr<EFI_GRAPHICS_OUTPUT_BLT_PIXEL> pixels{image ? image->Bitmap : nullptr};
}

// 0 when the font has no image for the character.
Result<uint8_t> GlyphWidth(char16_t character) {
  uint8_t& width = Instance<GlyphWidthCache>().widths[character];
  if (width != 0) return width;
  EFI_HII_FONT_PROTOCOL* font = HiiFont();
  if (!font) return EFI_NOT_FOUND;
  EFI_IMAGE_OUTPUT* glyph = nullptr;
  RETURN_IF_FAILED(font->GetGlyph(font, character, nullptr, &glyph, nullptr));
  if (glyph) width = static_cast<uint8_t>(glyph->Width);
  FreeFontImage(glyph);
  return width;
}

bool HasGlyph(char16_t character) {
  if (character <= u'~') return true;
  EFI_IMAGE_OUTPUT* glyph = nullptr;
  const EFI_STATUS status = HiiFont()->GetGlyph(HiiFont(), character, nullptr, &glyph, nullptr);
  FreeFontImage(glyph);
  return status == EFI_SUCCESS;
}

// Draws into `*image`, or into a new one when that is null, and describes the first row.
Result<EFI_HII_ROW_INFO> DrawString(const std::u16string& text,
                                    const EFI_FONT_DISPLAY_INFO& display,
                                    EFI_IMAGE_OUTPUT** image) {
  EFI_HII_FONT_PROTOCOL* font = HiiFont();
  if (!font) return EFI_NOT_FOUND;
  EFI_HII_ROW_INFO* rows = nullptr;
  size_t row_count = 0;
  RETURN_IF_FAILED(font->StringToImage(font, EFI_HII_OUT_FLAG_WRAP, text.c_str(), &display, image,
                                       0, 0, &rows, &row_count, nullptr));
  const PoolPtr<EFI_HII_ROW_INFO> owner{rows};
  if (!rows || row_count == 0) return EFI_NOT_FOUND;
  return rows[0];
}

}  // namespace

size_t GetTextWidth(std::u16string_view text) {
  size_t pixels = 0;
  for (const char16_t character : text) {
    auto width = GlyphWidth(character);
    if (width && *width == 0) width = GlyphWidth(u' ');
    if (!width) break;
    pixels += *width;
  }
  return pixels / EFI_GLYPH_WIDTH * kWidthUnitsPerCell;
}

size_t GetStringCellWidth(EFI_HII_HANDLE handle, EFI_STRING_ID id) {
  return GetTextCellWidth(GetLocalizedString(handle, id));
}

size_t GetTextMaxLineCells(std::u16string_view text) {
  size_t widest = 0;
  for (const auto line : Split(text, u"\r\n")) widest = std::max(widest, GetTextCellWidth(line));
  return widest;
}

size_t GetStringMaxLineCells(EFI_HII_HANDLE handle, EFI_STRING_ID id) {
  return GetTextMaxLineCells(GetLocalizedString(handle, id));
}

void ReleaseGlyphWidthCache() { DestroyInstance<GlyphWidthCache>(); }

std::u16string GetConsoleString(EFI_HII_HANDLE handle, EFI_STRING_ID id) {
  std::u16string text = GetLocalizedString(handle, id);
  if (std::all_of(text.begin(), text.end(), HasGlyph)) return text;
  return GetLocalizedString(handle, id, kDefaultLanguage);
}

std::u16string GetConsoleString(EFI_STRING_ID id) {
  return GetConsoleString(EngineHiiHandle(), id);
}

Result<RenderedText> RenderStringToImage(std::u16string_view text,
                                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL foreground,
                                         EFI_GRAPHICS_OUTPUT_BLT_PIXEL background) {
  const std::u16string terminated{text};
  const EFI_FONT_DISPLAY_INFO display{.ForegroundColor = foreground, .BackgroundColor = background};

  // The first pass only measures: the image that the font makes for it is screen-sized.
  EFI_IMAGE_OUTPUT* trial = nullptr;
  const auto line = DrawString(terminated, display, &trial);
  FreeFontImage(trial);
  if (!line) return line.Status();

  const auto width = static_cast<uint16_t>(line->LineWidth);
  const auto height = static_cast<uint16_t>(line->LineHeight);
  RenderedText rendered{width, height, {size_t{width} * height, background}};
  EFI_IMAGE_OUTPUT output{width, height, rendered.pixels.data()};
  EFI_IMAGE_OUTPUT* target = &output;
  RETURN_IF_FAILED(DrawString(terminated, display, &target).Status());
  return rendered;
}
