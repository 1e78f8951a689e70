#include "textui/dialogs/password_box.h"

#include <algorithm>

#include "textui/dialogs/dialog_input.h"
#include "textui/screen/drawing.h"
#include "textui/screen/text_wrap.h"

namespace textui {
namespace {

constexpr Attribute kBoxAttribute = TextAttribute(EFI_WHITE, EFI_BLUE);
constexpr Attribute kFieldAttribute = TextAttribute(EFI_BLUE, EFI_LIGHTGRAY);

void ShowLine(CellPosition place, size_t width, std::u16string_view text, Attribute attribute) {
  FillRectangle({place.column, place.row, width, 1}, attribute);
  DrawString(place.column, place.row, text, attribute);
  MarkRowsDirty(place.row, place.row);
  FlushScreenBuffer();
}

}  // namespace

CellPosition DrawPasswordBox(std::u16string_view title, size_t field_width) {
  const ScreenSize screen = PostScreenSize();
  const size_t max_width = screen.columns - 2;
  const size_t wanted_width = std::max(field_width + 4, CellWidth(title) + 6);
  const size_t title_lines = (wanted_width + max_width - 1) / max_width;
  const size_t width = std::min(wanted_width, max_width);
  const CellRect box{(max_width - width) / 2, (screen.rows - 5) / 2, width, title_lines + 4};

  DrawBox(box, kBoxAttribute, {.frame = true});
  DrawMultiLineString({box.column + 2, box.row, width - 3, title_lines}, title, kBoxAttribute);
  MarkRowsDirty(box.row, box.row + box.height - 1);
  FlushScreenBuffer();
  return {box.column + 2, box.row + title_lines + 1};
}

void ShowPasswordMessage(size_t width, std::u16string_view message, CellPosition place,
                         bool wait_for_enter) {
  ShowLine(place, width, message, kBoxAttribute);
  if (!wait_for_enter) return;
  while (WaitForKey().character != CHAR_CARRIAGE_RETURN) continue;
  ShowLine(place, CellWidth(message), {}, kBoxAttribute);
}

EFI_STATUS ReadPasswordKeys(std::span<char16_t> buffer, CellPosition field) {
  std::fill(buffer.begin(), buffer.end(), 0);
  const size_t max_length = buffer.size() - 1;
  for (size_t length = 0;;) {
    ShowLine(field, max_length, std::u16string(length, u'*'), kFieldAttribute);
    ShowCursorAt(field.column + std::min(length, max_length - 1), field.row, kFieldAttribute);

    const KEY_RECORD key = WaitForKey();
    const bool escape = key.character == 0 && key.scan_code == SCAN_ESC;
    if (escape) std::fill(buffer.begin(), buffer.end(), 0);
    if (escape || key.character == CHAR_CARRIAGE_RETURN) {
      ResetConsoleInput();
      return escape ? EFI_ABORTED : EFI_SUCCESS;
    }
    if (key.character == CHAR_BACKSPACE && length > 0) buffer[--length] = 0;
    if (key.character == 0 && key.scan_code == SCAN_NULL) GetHost().OnInputLimit();
    if (key.character >= u' ' && key.character <= u'~' && length < max_length)
      buffer[length++] = key.character;
  }
}

}  // namespace textui
