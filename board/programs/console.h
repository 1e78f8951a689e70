// The text console of the board's small programs.
#pragma once

#include <string_view>

#include "platform/base/format.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"

namespace board {

// Also forgets the keys that were typed ahead.
inline void ClearConsole() {
  SystemTable().ConIn->Reset(SystemTable().ConIn, false);
  SystemTable().ConOut->ClearScreen(SystemTable().ConOut);
}

inline void ShowLine(EFI_TEXT_COLOR color, std::u16string_view text) {
  auto* console = SystemTable().ConOut;
  console->SetAttribute(console, TextAttribute(color, EFI_BLACK));
  console->OutputString(console, FormatString(u"\r\n    %s\r\n", text).c_str());
}

inline void WaitForAnyKey() {
  auto* keyboard = SystemTable().ConIn;
  size_t index = 0;
  for (EFI_INPUT_KEY key; Failed(keyboard->ReadKeyStroke(keyboard, &key));) {
    BootServices().WaitForEvent(1, &keyboard->WaitForKey, &index);
  }
}

}  // namespace board
