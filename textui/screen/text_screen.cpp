#include "textui/screen/text_screen.h"

#include <algorithm>
#include <new>
#include <optional>

#include "platform/base/instance.h"
#include "platform/uefi/tables.h"
#include "textui/screen/console_writer.h"
#include "textui/screen/text_mode.h"

namespace textui {
namespace {

struct RowRange {
  size_t first = 0;
  size_t last = 0;
};

struct TextScreens {
  std::unique_ptr<TEXT_SCREEN> text_screen;
  std::unique_ptr<TEXT_SCREEN> shown_text_screen;
  ScreenSize size = kFullScreenSize;
  std::optional<RowRange> dirty_rows;
};

TextScreens& Screens() { return Instance<TextScreens>(); }

std::span<Cell> CellsOf(TEXT_SCREEN& screen) { return {screen.cells, Screens().size.CellCount()}; }

// The part of the text screen that the console can show.
ScreenSize VisibleSize() {
  const ScreenSize screen = Screens().size;
  const ScreenSize console = QueryConsoleSize().value_or(screen);
  return {std::min(screen.columns, console.columns), std::min(screen.rows, console.rows)};
}

}  // namespace

EFI_STATUS AllocateTextScreens() {
  TextScreens& screens = Screens();
  screens.text_screen.reset(new (std::nothrow) TEXT_SCREEN);
  screens.shown_text_screen.reset(new (std::nothrow) TEXT_SCREEN);
  if (!screens.text_screen || !screens.shown_text_screen) return EFI_OUT_OF_RESOURCES;
  ClearScreenBuffer();
  return EFI_SUCCESS;
}

ScreenSize PostScreenSize() { return Screens().size; }
size_t PostScreenColumns() { return Screens().size.columns; }
size_t PostScreenRows() { return Screens().size.rows; }

void SetPostScreenSize(ScreenSize size) {
  Screens().size = {std::clamp<size_t>(size.columns, 2, kFullScreenSize.columns),
                    std::clamp<size_t>(size.rows, 2, kFullScreenSize.rows)};
}

std::span<Cell> ActiveCells() { return CellsOf(*Screens().text_screen); }
std::span<const Cell> ShownCells() { return CellsOf(*Screens().shown_text_screen); }

void ClearScreenBuffer() {
  for (Cell& cell : Screens().text_screen->cells) cell = kBlankCell;
}

void ClearConsole() {
  InvalidateShownScreen();
  auto* console = SystemTable().ConOut;
  if (console == nullptr) return;
  // A reset also puts the console back into its first mode.
  const int32_t mode = console->Mode->Mode;
  console->Reset(console, false);
  if (mode >= 0 && console->Mode->Mode != mode)
    console->SetMode(console, static_cast<size_t>(mode));
  console->SetAttribute(console, kClearAttribute);
  console->ClearScreen(console);
  console->EnableCursor(console, false);
}

void ClearScreenAndConsole() {
  ClearScreenBuffer();
  ClearConsole();
  MarkScreenDirty();
}

void MarkRowsDirty(size_t first, size_t last) {
  if (first > last) std::swap(first, last);
  std::optional<RowRange>& dirty = Screens().dirty_rows;
  dirty = dirty ? RowRange{std::min(dirty->first, first), std::max(dirty->last, last)}
                : RowRange{first, last};
}

void MarkScreenDirty() { MarkRowsDirty(0, PostScreenRows() - 1); }

void FlushScreenBuffer() {
  TextScreens& screens = Screens();
  auto* console = SystemTable().ConOut;
  if (!screens.dirty_rows || console == nullptr) return;
  const RowRange dirty = *screens.dirty_rows;
  screens.dirty_rows.reset();

  const ScreenSize visible = VisibleSize();
  ConsoleWriter writer{*console};
  for (size_t row = dirty.first; row <= dirty.last && row < visible.rows; ++row) {
    // Writing the bottom-right cell would scroll the console.
    const size_t width = visible.columns - (row == visible.rows - 1 ? 1 : 0);
    const auto wanted = ActiveCells().subspan(row * screens.size.columns, width);
    const auto shown =
        CellsOf(*screens.shown_text_screen).subspan(row * screens.size.columns, width);
    writer.UpdateRow(row, wanted, shown);
    std::copy(wanted.begin(), wanted.end(), shown.begin());
  }
}

void InvalidateShownScreen() {
  for (Cell& cell : Screens().shown_text_screen->cells) cell = {};
}

SavedScreen SaveScreen() {
  return SavedScreen{new (std::nothrow) TEXT_SCREEN(*Screens().text_screen)};
}

void RestoreScreenBuffer(SavedScreen saved) {
  if (saved) *Screens().text_screen = *saved;
}

void RestoreScreen(SavedScreen saved) {
  if (!saved) return;
  RestoreScreenBuffer(std::move(saved));
  InvalidateShownScreen();
  MarkScreenDirty();
  FlushScreenBuffer();
}

}  // namespace textui
