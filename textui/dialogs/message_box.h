// A box with a wrapped message above a row of buttons, a progress bar, or nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/input/action_code.h"
#include "platform/protocols/post_screen_services.h"
#include "textui/dialogs/popup.h"

namespace textui {

constexpr uint32_t ButtonStyleOf(uint32_t box_type) { return box_type & 0x0F; }

class TextMessageBox {
 public:
  struct Content {
    std::u16string title;
    std::u16string message;
    // Stands on the bottom border of a box without buttons.
    std::u16string legend;
    uint32_t box_type = kBoxNoButtons;
    uint8_t color_kind = 0;
    // The buttons of the style kBoxOptions.
    std::vector<std::u16string> options;
    bool clear_screen = false;
  };

  // Escape gives this whatever the buttons are.
  static constexpr uint8_t kEscapeChoice = 1;

  explicit TextMessageBox(Content content);

  void SetMessage(std::u16string_view message);
  void SetPercentage(uint64_t percentage);
  void Draw() const;
  // The choice, when the action made one.
  std::optional<uint8_t> ProcessAction(ACTION_CODE action);

  bool HasButtonRow() const { return Style() != kBoxNoButtons; }
  // The picture stays on the screen after the box is gone.
  void LeaveOnScreen() { beneath_->Forget(); }

 private:
  uint32_t Style() const { return ButtonStyleOf(content_.box_type); }
  Alignment MessageAlignment() const;
  void WrapMessage();
  void DrawButtons(size_t row) const;
  void DrawProgress(size_t row) const;

  Content content_;
  TextPopup popup_;
  std::optional<ScreenBeneath> beneath_;
  std::vector<std::u16string> lines_;
  std::vector<std::u16string> buttons_;
  uint8_t selected_ = 0;
  size_t percentage_ = 0;
};

}  // namespace textui
