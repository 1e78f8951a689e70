// What the board keeps in the firmware file of the built-in shell: a program that waits for a key
// and gives control back. A real board puts its shell there.

#include "board/programs/console.h"
#include "platform/runtime/image_main.h"

EFI_STATUS ImageMain(EFI_HANDLE) {
  board::ClearConsole();
  board::ShowLine(EFI_LIGHTCYAN, u"The built-in shell has started.");
  board::ShowLine(EFI_LIGHTGRAY, u"On the virtual board it has no commands.");
  board::ShowLine(EFI_WHITE, u"Press any key to return.");
  board::WaitForAnyKey();
  return EFI_SUCCESS;
}
