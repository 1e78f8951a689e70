// The whole system on the fake firmware, used as a person uses the graphical setup.
//
//   fake::SetupMachine machine;
//   machine.EnterSetup();
//   machine.OpenTab(u"Boot");
//   machine.Choose(u"Fast Boot", u"Enabled");
//   machine.Press(SCAN_F10);
//   EXPECT_TRUE(machine.Shows(u"Fast Boot [Disabled]->[Enabled]"));
//
// A text is found as a whole if a label has exactly that one, else as a part of a label. An action
// whose text is not there fails the test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "tests/support/board_machine.h"
#include "tests/support/printers.h"
#include "tests/support/shown_texts.h"

namespace fake {

class SetupMachine : public BoardMachine {
 public:
  using BoardMachine::BoardMachine;

  // Boots, or reboots, and presses Delete. Returns when the first screen has settled.
  void EnterSetup();
  // Waits for a screen that something else has asked for.
  void WaitForSetup();
  static bool InSetup();
  // Lets a page animation finish.
  void Settle() { RunFor(500ms); }

  // A failure lists what is shown.
  static testing::AssertionResult Shows(std::u16string_view text);
  testing::AssertionResult WaitForText(std::u16string_view text, Duration limit = 10s);
  // The last one painted, if there are several.
  static std::optional<ShownText> Find(std::u16string_view text);
  // The texts of the form row that has the focus, or else of the focused widget, joined by " | ".
  static std::u16string FocusedText();

  void PointAt(std::u16string_view text);
  void ClickText(std::u16string_view text);
  void OpenTab(std::u16string_view title);

  // These work by keyboard on the open form, and scroll as far as they need to.
  void FocusRow(std::u16string_view prompt);
  // Presses Enter on a submenu, an action, a switch or a password.
  void OpenRow(std::u16string_view prompt);
  void Choose(std::u16string_view prompt, std::u16string_view option);
  // Replaces the text or number of a field.
  void Enter(std::u16string_view prompt, std::u16string_view text);

  // How many pixels of the screen differ from the picture that setup holds of it: other than 0
  // after someone else has drawn over it and setup has not taken it back.
  size_t PixelsUnlikeSetupsPicture();

  // Writes <build folder>/pictures/<name>.png, for someone to look at.
  void SavePicture(std::string_view name);

 private:
  bool has_booted_ = false;
};

}  // namespace fake
