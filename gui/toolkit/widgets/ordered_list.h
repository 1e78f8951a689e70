// The entries of an ordered list, which the user puts into another order: '+' moves the highlighted
// entry up and '-' down, and an entry dragged onto another takes its place. The value is an
// OptionListValue of the entries' texts, in their present order. Each move reports:
//
//   kActivated   The new order, as the positions that the entries had in the value last set.

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gui/toolkit/widgets/list_box.h"

namespace toolkit {

class COrderedList : public CListBox {
 public:
  using Base = CListBox;

  explicit COrderedList(CView& parent) : CListBox{parent} {}

  // The same texts in the same order change nothing, so that the highlight stays where it is.
  void SetValue(ValueDescriptor value) override;
  // There is no current entry to show.
  void SetDisplayData(Value data) override { CControl::SetDisplayData(std::move(data)); }

  bool OnKey(ACTION_CODE action) override;
  void OnLeftUp(const PointerEvent& event) override;

 protected:
  void OnRowActivated(uint32_t index) override;
  // The entries are parts of the list, which takes the focus for them.
  void OnRowPressed(uint32_t index) override;

 private:
  std::optional<int> RowAt(const CView* view) const;
  void Move(int from, int to);

  std::vector<uint16_t> order_;  // For each row, its position in the value last set.
  std::optional<int> pressed_row_;
};

}  // namespace toolkit
