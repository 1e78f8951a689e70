// The centred, framed window that every text dialog is drawn in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/uefi/protocols/simple_text_output.h"
#include "textui/screen/drawing.h"

namespace textui {

inline constexpr Attribute kSelectedAttribute = TextAttribute(EFI_WHITE, EFI_BLACK);

// The colours of menus and entry boxes.
Attribute PopupAttribute();

constexpr Attribute WithForeground(Attribute attribute, EFI_TEXT_COLOR foreground) {
  return (attribute & 0xF0) | foreground;
}

std::u16string_view CutToCells(std::u16string_view text, size_t cells);

// A text that is too wide ends in "...".
std::u16string AbbreviateToCells(std::u16string_view text, size_t cells);

// Lines end in CR, LF or both.
std::vector<std::u16string> SplitLines(std::u16string_view text);

struct TextPopup {
  enum class Layout {
    kPlain,      // With a shadow; the title lies on the top border.
    kSectioned,  // The title and the help have sections of their own, above and below the area.
  };

  CellRect Area() const;
  void Draw() const;

  // Centres a text on a row, over the frame and in its colours.
  void DrawCaption(size_t row, std::u16string_view text) const;
  // A line across the popup. Without its right end it leaves room for a scroll bar.
  void DrawSeparator(size_t row, bool right_end = true) const;

  Layout layout = Layout::kPlain;
  size_t width = 0;
  size_t height = 0;
  Attribute attribute = 0;
  std::u16string title;
  std::vector<std::u16string> help;
};

// Takes away what a dialog drew, when the dialog ends.
class ScreenBeneath {
 public:
  ScreenBeneath() = default;
  ScreenBeneath(const ScreenBeneath&) = delete;
  ScreenBeneath& operator=(const ScreenBeneath&) = delete;
  ~ScreenBeneath();

  // Clears the dialog from the active screen so that it can be drawn in another shape.
  void Uncover();
  // The dialog's picture is to stay.
  void Forget() { saved_.reset(); }

 private:
  SavedScreen saved_ = SaveScreen();
};

}  // namespace textui
