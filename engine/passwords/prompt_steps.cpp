#include "engine/passwords/prompt_steps.h"

#include <algorithm>

#include "engine/hooks/hook_table.h"
#include "engine/post/console_tracking.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/post_ui_provider.h"
#include "platform/hii/text_metrics.h"
#include "platform/input/keyboard.h"
#include "textui/dialogs/password_box.h"
#include "textui/screen/text_mode.h"
#include "textui/screen/text_wrap.h"

namespace engine {
namespace {

void SwitchToTextScreen() {
  SwitchConsoleToText();
  const auto console_size = textui::QueryConsoleSize();
  if (!console_size) {
    textui::SetPostScreenSize(textui::kFallbackScreenSize);
  } else if (*console_size != textui::PostScreenSize()) {
    textui::SetTextModeToScreenSize();
  }
  ClearGraphicsScreen();
  textui::InvalidateShownScreen();
  textui::FlushScreenBuffer();
}

}  // namespace

size_t PromptWidth(EFI_STRING_ID text, size_t at_least) {
  return std::max(at_least, textui::CellWidth(GetConsoleString(text)));
}

void PrepareKeyboardForPrompt() {
  RunHook(HOOK_POST_KEY_CHECK);
  ResetConsoleInput();
}

textui::CellPosition DrawPasswordBox(EFI_STRING_ID title, size_t field_width) {
  if (auto* provider = ConnectPostUiProvider()) {
    textui::CellPosition field;
    provider->ProviderDrawPasswordBox(title, field_width, &field.column, &field.row);
    return field;
  }
  SwitchToTextScreen();
  return textui::DrawPasswordBox(GetConsoleString(title), field_width);
}

void ShowPasswordMessage(size_t width, EFI_STRING_ID message, textui::CellPosition place,
                         bool wait_for_enter) {
  if (auto* provider = ConnectPostUiProvider()) {
    provider->ProviderPasswordMessage(width, message, place.column, place.row, wait_for_enter);
  } else {
    textui::ShowPasswordMessage(width, GetConsoleString(message), place, wait_for_enter);
  }
}

EFI_STATUS ReadPasswordKeys(std::span<char16_t> buffer, textui::CellPosition field) {
  auto* provider = ConnectPostUiProvider();
  if (!provider) return textui::ReadPasswordKeys(buffer, field);
  return provider->ProviderReadPasswordKey(buffer.data(), buffer.size() - 1, field.column,
                                           field.row);
}

}  // namespace engine
