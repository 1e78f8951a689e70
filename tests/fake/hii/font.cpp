#include "tests/fake/hii/font.h"

#include "tests/fake/machine.h"

namespace fake {
namespace {

constexpr EFI_FONT_DISPLAY_INFO kSystemColors{.ForegroundColor = {0x98, 0x98, 0x98, 0}};
// The size of the image that StringToImage makes when the caller brings none.
constexpr uint16_t kDefaultWidth = 800;
constexpr uint16_t kDefaultHeight = 600;

// Row n is lit when bit n of the character is set; a space is blank.
void DrawGlyph(char16_t character, size_t width, const EFI_FONT_DISPLAY_INFO& colors,
               EFI_IMAGE_OUTPUT& image, size_t left, size_t top) {
  for (size_t row = 0; row < EFI_GLYPH_HEIGHT && top + row < image.Height; ++row) {
    for (size_t column = 0; column < width && left + column < image.Width; ++column) {
      const bool lit = character != u' ' && (character >> row & 1) && column + 1 < width;
      image.Bitmap[(top + row) * image.Width + left + column] =
          lit ? colors.ForegroundColor : colors.BackgroundColor;
    }
  }
}

}  // namespace

void SystemFont::PowerOn() {
  drawn_.clear();
  protocol_.Bind<&SystemFont::StringToImage>(protocol_.StringToImage);
  protocol_.Bind<&SystemFont::GetGlyph>(protocol_.GetGlyph);
  machine().handles().Install(protocol_.get());
}

EFI_STATUS SystemFont::StringToImage(uint32_t flags, const char16_t* text,
                                     const EFI_FONT_DISPLAY_INFO* display, EFI_IMAGE_OUTPUT** image,
                                     size_t x, size_t y, EFI_HII_ROW_INFO** rows, size_t* row_count,
                                     size_t*) {
  if (!text || !image) return EFI_INVALID_PARAMETER;
  if (*image) drawn_.emplace_back(text);
  if (!*image) *image = NewImage(kDefaultWidth, kDefaultHeight);
  if (!*image) return EFI_OUT_OF_RESOURCES;

  std::vector<EFI_HII_ROW_INFO> lines{{.LineHeight = EFI_GLYPH_HEIGHT}};
  for (size_t i = 0; text[i]; ++i) {
    const size_t width = WidthOf(text[i]);
    const bool overflows = x + lines.back().LineWidth + width > (*image)->Width;
    if (text[i] == u'\n' || (overflows && (flags & EFI_HII_OUT_FLAG_WRAP))) {
      lines.push_back({.StartIndex = i, .LineHeight = EFI_GLYPH_HEIGHT});
    }
    DrawGlyph(text[i], width, display ? *display : kSystemColors, **image,
              x + lines.back().LineWidth, y + (lines.size() - 1) * EFI_GLYPH_HEIGHT);
    lines.back().LineWidth += width;
    lines.back().EndIndex = i;
  }
  if (!*text) lines.clear();
  if (row_count) *row_count = lines.size();
  if (rows) *rows = lines.empty() ? nullptr : machine().pool().CopyArray(lines);
  return !rows || *rows || lines.empty() ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

EFI_STATUS SystemFont::GetGlyph(char16_t character, const EFI_FONT_DISPLAY_INFO* display,
                                EFI_IMAGE_OUTPUT** image, size_t* baseline) {
  if (!image || *image) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(glyph_fault_.Next());
  const uint16_t width = WidthOf(character);
  if (width == 0) return EFI_WARN_UNKNOWN_GLYPH;
  *image = NewImage(width, EFI_GLYPH_HEIGHT);
  if (!*image) return EFI_OUT_OF_RESOURCES;
  DrawGlyph(character, width, display ? *display : kSystemColors, **image, 0, 0);
  if (baseline) *baseline = 0;
  return EFI_SUCCESS;
}

uint16_t SystemFont::WidthOf(char16_t character) const {
  constexpr char16_t kFirstWide = 0x2E80;
  constexpr char16_t kFirstPrivate = 0xE000;
  constexpr char16_t kLastPrivate = 0xF8FF;
  if (const auto found = widths_.find(character); found != widths_.end()) return found->second;
  if (character < u' ' || (character >= kFirstPrivate && character <= kLastPrivate)) return 0;
  return character < kFirstWide ? EFI_GLYPH_WIDTH : 2 * EFI_GLYPH_WIDTH;
}

EFI_IMAGE_OUTPUT* SystemFont::NewImage(uint16_t width, uint16_t height) {
  using Pixel = EFI_GRAPHICS_OUTPUT_BLT_PIXEL;
  Pool& pool = machine().pool();
  const size_t size = sizeof(Pixel) * width * height;
  auto* pixels = static_cast<Pixel*>(pool.Allocate(size));
  if (!pixels) return nullptr;
  std::memset(pixels, 0, size);
  auto* image = pool.CopyArray(std::vector{EFI_IMAGE_OUTPUT{width, height, pixels}});
  if (!image) BootServices().FreePool(pixels);
  return image;
}

}  // namespace fake
