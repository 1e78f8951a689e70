// The text console.
#pragma once

#include "platform/uefi/types.h"

enum EFI_TEXT_COLOR : uint8_t {
  EFI_BLACK,
  EFI_BLUE,
  EFI_GREEN,
  EFI_CYAN,
  EFI_RED,
  EFI_MAGENTA,
  EFI_BROWN,
  EFI_LIGHTGRAY,
  EFI_DARKGRAY,
  EFI_LIGHTBLUE,
  EFI_LIGHTGREEN,
  EFI_LIGHTCYAN,
  EFI_LIGHTRED,
  EFI_LIGHTMAGENTA,
  EFI_YELLOW,
  EFI_WHITE,
};

// Only the first eight colours can be a background.
constexpr uint8_t TextAttribute(EFI_TEXT_COLOR foreground, EFI_TEXT_COLOR background) {
  return foreground | background << 4;
}

struct EFI_SIMPLE_TEXT_OUTPUT_MODE {
  int32_t MaxMode;
  int32_t Mode;
  int32_t Attribute;
  int32_t CursorColumn;
  int32_t CursorRow;
  bool CursorVisible;
};
static_assert(sizeof(EFI_SIMPLE_TEXT_OUTPUT_MODE) == 24);

struct EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL {
  static constexpr EFI_GUID kGuid = "387477C2-69C7-11D2-8E39-00A0C969723B"_guid;
  using Self = EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL;

  EFI_STATUS(EFIAPI* Reset)(Self* self, bool extended_verification);
  EFI_STATUS(EFIAPI* OutputString)(Self* self, const char16_t* text);
  EFI_STATUS(EFIAPI* TestString)(Self* self, const char16_t* text);
  EFI_STATUS(EFIAPI* QueryMode)(Self* self, size_t mode, size_t* columns, size_t* rows);
  EFI_STATUS(EFIAPI* SetMode)(Self* self, size_t mode);
  EFI_STATUS(EFIAPI* SetAttribute)(Self* self, size_t attribute);
  EFI_STATUS(EFIAPI* ClearScreen)(Self* self);
  EFI_STATUS(EFIAPI* SetCursorPosition)(Self* self, size_t column, size_t row);
  EFI_STATUS(EFIAPI* EnableCursor)(Self* self, bool visible);
  EFI_SIMPLE_TEXT_OUTPUT_MODE* Mode;
};
static_assert(sizeof(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL) == 80);
