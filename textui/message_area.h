// The scrolling area of the text POST screen in which other drivers report their progress.
#pragma once

#include <cstddef>
#include <string_view>

#include "textui/screen/text_screen.h"

namespace textui {

struct CellPosition {
  size_t column = 0;
  size_t row = 0;

  bool operator==(const CellPosition&) const = default;
};

// Messages collect on the text screen from the start; they reach the console once the area has
// been placed, which never happens while the logo is shown.
class PostMessageArea {
 public:
  enum class Mode {
    kAtCursor,     // Anywhere on the screen; the cursor ends behind the text.
    kMessageLine,  // Within the area; the cursor ends at the start of the next row.
  };

  static PostMessageArea& GetInstance();

  void Reset();
  void WritePostMessage(std::u16string_view text, Mode mode);
  // Shows the area. The first call moves it, with the newest messages, down to `first_row`.
  void SetPostMessageArea(size_t first_row);

  // The cursor, limited to the screen.
  CellPosition Cursor() const;
  // False for a position off the screen.
  bool SetCursor(CellPosition position);

  Attribute PostAttribute() const { return attribute_; }
  void SetPostAttribute(Attribute attribute) { attribute_ = attribute; }

 private:
  static constexpr size_t kBottomRow = 24;
  static constexpr size_t kWidth = 80;

  size_t Bottom() const;
  size_t Width() const;
  void WriteLine(std::u16string_view line, Mode mode);
  void ScrollPostMessageArea();
  void MoveTo(size_t first_row);

  size_t top_ = 0;
  CellPosition cursor_;
  Attribute attribute_ = kClearAttribute;
  bool ready_ = false;
};

}  // namespace textui
