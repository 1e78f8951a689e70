#include "textui/screen/text_mode.h"

#include <algorithm>

#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"

namespace textui {
namespace {

std::optional<ScreenSize> QueryModeSize(EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL& console, int32_t mode) {
  ScreenSize size;
  if (Failed(console.QueryMode(&console, static_cast<size_t>(mode), &size.columns, &size.rows)) ||
      size.CellCount() == 0) {
    return std::nullopt;
  }
  return size;
}

}  // namespace

std::optional<ScreenSize> QueryConsoleSize() {
  auto* console = SystemTable().ConOut;
  if (console == nullptr) return std::nullopt;
  return QueryModeSize(*console, console->Mode->Mode);
}

EFI_STATUS SetTextModeToScreenSize() {
  auto* console = SystemTable().ConOut;
  if (console == nullptr) return EFI_NOT_READY;
  console->Reset(console, false);
  InvalidateShownScreen();

  for (int32_t mode = 0; mode < console->Mode->MaxMode; ++mode) {
    if (QueryModeSize(*console, mode) != PostScreenSize()) continue;
    if (!Failed(console->SetMode(console, static_cast<size_t>(mode)))) return EFI_SUCCESS;
    break;
  }
  ReflowScreenBuffer(kFallbackScreenSize);
  return console->SetMode(console, 0);
}

void ReflowScreenBuffer(ScreenSize size) {
  const ScreenSize old_size = PostScreenSize();
  if (size == old_size) return;
  const SavedScreen old_screen = SaveScreen();
  ClearScreenBuffer();
  InvalidateShownScreen();
  SetPostScreenSize(size);
  if (!old_screen) return;

  size = PostScreenSize();
  for (size_t row = 0; row < std::min(size.rows, old_size.rows); ++row) {
    std::copy_n(&old_screen->cells[row * old_size.columns],
                std::min(size.columns, old_size.columns), &ActiveCells()[row * size.columns]);
  }
}

}  // namespace textui
