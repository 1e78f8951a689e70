// The system font: single glyphs, and texts rendered into an image.
#pragma once

#include "platform/uefi/protocols/graphics_output.h"

inline constexpr size_t EFI_GLYPH_WIDTH = 8;
inline constexpr size_t EFI_GLYPH_HEIGHT = 19;

inline constexpr uint32_t EFI_HII_OUT_FLAG_CLIP = 0x01;
inline constexpr uint32_t EFI_HII_OUT_FLAG_WRAP = 0x02;
inline constexpr uint32_t EFI_HII_IGNORE_IF_NO_GLYPH = 0x20;

struct EFI_FONT_INFO {
  uint32_t FontStyle;
  uint16_t FontSize;
  char16_t FontName[1];
};

struct EFI_FONT_DISPLAY_INFO {
  EFI_GRAPHICS_OUTPUT_BLT_PIXEL ForegroundColor;
  EFI_GRAPHICS_OUTPUT_BLT_PIXEL BackgroundColor;
  uint32_t FontInfoMask;
  EFI_FONT_INFO FontInfo;
};
static_assert(sizeof(EFI_FONT_DISPLAY_INFO) == 20);

struct EFI_IMAGE_OUTPUT {
  uint16_t Width;
  uint16_t Height;
  EFI_GRAPHICS_OUTPUT_BLT_PIXEL* Bitmap;
};
static_assert(sizeof(EFI_IMAGE_OUTPUT) == 16);

struct EFI_HII_ROW_INFO {
  size_t StartIndex;
  size_t EndIndex;
  size_t LineHeight;
  size_t LineWidth;
  size_t BaselineOffset;
};
static_assert(sizeof(EFI_HII_ROW_INFO) == 40);

struct EFI_HII_FONT_PROTOCOL {
  static constexpr EFI_GUID kGuid = "E9CA4775-8657-47FC-97E7-7ED65A084324"_guid;
  using Self = EFI_HII_FONT_PROTOCOL;

  EFI_STATUS(EFIAPI* StringToImage)(Self* self, uint32_t flags, const char16_t* text,
                                    const EFI_FONT_DISPLAY_INFO* display, EFI_IMAGE_OUTPUT** image,
                                    size_t x, size_t y, EFI_HII_ROW_INFO** rows, size_t* row_count,
                                    size_t* columns);
  void* StringIdToImage;
  EFI_STATUS(EFIAPI* GetGlyph)(Self* self, char16_t character, const EFI_FONT_DISPLAY_INFO* display,
                               EFI_IMAGE_OUTPUT** image, size_t* baseline);
  void* GetFontInfo;
};
static_assert(sizeof(EFI_HII_FONT_PROTOCOL) == 32);
