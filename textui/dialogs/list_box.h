// The list of a text menu, with a scroll bar when it is longer than the screen allows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "textui/dialogs/popup.h"

namespace textui {

class TextListBox {
 public:
  enum class RowKind { kSelectable, kGreyed, kSeparator };

  struct Row {
    std::u16string text;
    RowKind kind;
  };

  // Lays the list out anew, with the first row selected.
  void SetListItems(std::u16string title, std::u16string_view help, std::vector<Row> rows);

  size_t Selection() const { return selected_; }
  // Selects the first selectable row from this one on, wrapping round; false when there is none.
  bool SelectFrom(size_t row);
  void SelectNext() { SelectFrom(selected_ + 1); }
  void SelectPrevious();

  void Draw() const;

 private:
  size_t WindowRows() const { return popup_.height - 2; }
  bool Scrolls() const { return rows_.size() > WindowRows(); }
  bool TrySelect(size_t row);
  void DrawRow(size_t index) const;
  void DrawScrollBar() const;

  TextPopup popup_;
  std::vector<Row> rows_;
  size_t selected_ = 0;
  size_t first_shown_ = 0;
};

}  // namespace textui
