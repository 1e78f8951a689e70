// Shows the first 256 characters of the console's font in a grid, from which the test harness
// learns to read the screen.

#include "board/qemu/serial_log.h"
#include "platform/runtime/image_main.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  constexpr char16_t kCharacters = 256;
  constexpr char16_t kCharactersPerRow = 32;
  auto* console = SystemTable().ConOut;
  console->EnableCursor(console, false);
  console->ClearScreen(console);

  // A white first cell marks the grid's corner.
  console->SetAttribute(console, TextAttribute(EFI_BLACK, EFI_LIGHTGRAY));
  console->OutputString(console, u" ");
  console->SetAttribute(console, TextAttribute(EFI_WHITE, EFI_BLACK));
  for (char16_t character = u' '; character < kCharacters; ++character) {
    const char16_t text[] = {character, 0};
    console->SetCursorPosition(console, character % kCharactersPerRow,
                               character / kCharactersPerRow);
    console->OutputString(console, text);
  }
  board::LogLine("console font shown");
  for (;;) asm volatile("hlt");
}
