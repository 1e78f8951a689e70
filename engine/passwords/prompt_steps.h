// The steps that a password prompt is made of. Each goes to the outside POST dialog provider when
// there is one, and to the text screen when there is not. Strings are the driver's own.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/base/secret.h"
#include "platform/uefi/types.h"
#include "textui/message_area.h"

namespace engine {

// What the user has typed. It is wiped on every way out.
template <size_t kMaxLength>
class TypedPassword {
 public:
  ~TypedPassword() { Wipe(MutableBytesOf(buffer_)); }

  std::span<char16_t> Buffer() { return buffer_; }
  std::u16string_view Text() {
    buffer_.back() = 0;
    return buffer_.data();
  }

 private:
  std::array<char16_t, kMaxLength + 1> buffer_{};
};

// The cells that a string takes, or `at_least` when that is more.
size_t PromptWidth(EFI_STRING_ID text, size_t at_least = 0);

// Takes note of the hot keys pressed so far, which the prompt would otherwise swallow.
void PrepareKeyboardForPrompt();

// Gives the place of the entry field.
textui::CellPosition DrawPasswordBox(EFI_STRING_ID title, size_t field_width);

void ShowPasswordMessage(size_t width, EFI_STRING_ID message, textui::CellPosition place,
                         bool wait_for_enter);

// EFI_ABORTED after Escape.
EFI_STATUS ReadPasswordKeys(std::span<char16_t> buffer, textui::CellPosition field);

}  // namespace engine
