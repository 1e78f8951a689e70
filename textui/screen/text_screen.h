// The text screen in memory. Everything is drawn here first; a flush then sends the console only
// the cells that differ from what it already shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/status.h"

namespace textui {

// A UEFI text attribute: foreground in the low nibble, background in bits 4 to 6.
using Attribute = uint8_t;
inline constexpr Attribute kKeepAttribute = 0x00;  // Drawing leaves the cells' colours alone.
inline constexpr Attribute kClearAttribute = 0x07;

struct ScreenSize {
  size_t columns = 0;
  size_t rows = 0;

  constexpr size_t CellCount() const { return columns * rows; }
  bool operator==(const ScreenSize&) const = default;
};
inline constexpr ScreenSize kFullScreenSize{.columns = 100, .rows = 31};
inline constexpr ScreenSize kFallbackScreenSize{.columns = 80, .rows = 24};

struct Cell {
  char16_t character = 0;
  Attribute attribute = 0;

  bool operator==(const Cell&) const = default;
};
inline constexpr Cell kBlankCell{.character = u' ', .attribute = kClearAttribute};

// Rows follow each other without a gap, so the layout depends on the current column count.
struct TEXT_SCREEN {
  Cell cells[kFullScreenSize.CellCount()];
};

// Makes the active screen and the mirror of the console. Everything below needs them.
EFI_STATUS AllocateTextScreens();

ScreenSize PostScreenSize();
size_t PostScreenColumns();
size_t PostScreenRows();
// Changes only how the cells are read; the size is limited to kFullScreenSize.
void SetPostScreenSize(ScreenSize size);

// The cells of the active screen, and of the mirror of the console, row after row.
std::span<Cell> ActiveCells();
std::span<const Cell> ShownCells();

void ClearScreenBuffer();
// Resets and blanks the console, keeping its mode. The active screen keeps its text.
void ClearConsole();
// Both of the above; every row becomes dirty.
void ClearScreenAndConsole();

// Drawing marks nothing: whoever draws names the rows (both included) and then flushes.
void MarkRowsDirty(size_t first, size_t last);
void MarkScreenDirty();
void FlushScreenBuffer();
// To be called when the console was cleared or drawn over: dirty rows are then rewritten in full.
void InvalidateShownScreen();

// A copy of the active screen; null when memory is short.
using SavedScreen = std::unique_ptr<TEXT_SCREEN>;
SavedScreen SaveScreen();
// Puts the copy back and redraws the console from it. Does nothing for null.
void RestoreScreen(SavedScreen saved);
// Puts the copy back without touching the console.
void RestoreScreenBuffer(SavedScreen saved);

}  // namespace textui
