// How the text dialogs get their input.
#pragma once

#include <optional>

#include "platform/input/keyboard.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"
#include "textui/host.h"
#include "textui/screen/text_screen.h"

namespace textui {

struct KeyAction {
  KEY_RECORD key;
  ACTION_CODE action;
};

// Shows what has been drawn, then waits a moment for a key. Keys queued behind it are dropped.
inline std::optional<KeyAction> FlushAndPollAction() {
  FlushScreenBuffer();
  const auto key = ReadKeyWithTimeout();
  if (!key) return std::nullopt;
  return KeyAction{*key, GetHost().MapKeyToAction(*key)};
}

// Shows what has been drawn, with the console's cursor at the place where the user types.
inline void ShowCursorAt(size_t column, size_t row, Attribute attribute) {
  FlushScreenBuffer();
  EFI_SIMPLE_TEXT_OUTPUT_PROTOCOL* console = SystemTable().ConOut;
  if (!console) return;
  console->SetAttribute(console, attribute);
  console->SetCursorPosition(console, column, row);
  console->EnableCursor(console, true);
}

}  // namespace textui
