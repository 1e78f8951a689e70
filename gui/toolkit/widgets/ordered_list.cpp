#include "gui/toolkit/widgets/ordered_list.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/widgets/list_row.h"

namespace toolkit {
namespace {

bool SameTexts(const OptionListValue& a, const OptionListValue& b) {
  return std::ranges::equal(a.entries, b.entries, [](const OptionEntry& x, const OptionEntry& y) {
    return x.text == y.text;
  });
}

}  // namespace

void COrderedList::SetValue(ValueDescriptor value) {
  const auto* entries = std::get_if<OptionListValue>(&value);
  const auto* shown = GetValue<OptionListValue>();
  if (entries && shown && SameTexts(*entries, *shown)) {
    std::iota(order_.begin(), order_.end(), 0);
    return;
  }
  order_.assign(entries ? entries->entries.size() : 0, 0);
  std::iota(order_.begin(), order_.end(), 0);
  Base::SetValue(std::move(value));
}

bool COrderedList::OnKey(ACTION_CODE action) {
  const int row = GetFocusedRow();
  switch (action) {
    case ACTION_INCREASE:
      if (IsEnabled() && row > 0) Move(row, row - 1);
      return true;
    case ACTION_DECREASE:
      if (IsEnabled() && row + 1 < GetRowCount()) Move(row, row + 1);
      return true;
    case ACTION_SELECT: return true;
    // At its ends the list lets the focus go on to the next row of the page.
    case ACTION_UP:
      if (row <= 0) return CControl::OnKey(action);
      break;
    case ACTION_DOWN:
      if (row + 1 >= GetRowCount()) return CControl::OnKey(action);
      break;
    default: break;
  }
  return Base::OnKey(action);
}

void COrderedList::OnLeftUp(const PointerEvent& event) {
  Base::OnLeftUp(event);
  const std::optional<int> from = std::exchange(pressed_row_, std::nullopt);
  const std::optional<int> to = RowAt(event.hit);
  if (from && to && *from != *to && IsEnabled()) Move(*from, *to);
}

void COrderedList::OnRowPressed(uint32_t index) {
  pressed_row_ = index;
  CApplication::SetFocus(&GetView());
}

void COrderedList::OnRowActivated(uint32_t index) { Highlight(static_cast<int>(index)); }

std::optional<int> COrderedList::RowAt(const CView* view) const {
  for (int row = 0; view != nullptr && row < GetRowCount(); ++row) {
    if (GetRow(row).GetView().Contains(view)) return row;
  }
  return std::nullopt;
}

// The other entries keep their order, as when an entry is lifted out and put in again.
void COrderedList::Move(int from, int to) {
  const auto* shown = GetValue<OptionListValue>();
  if (shown == nullptr || from >= std::ssize(order_) || to >= std::ssize(order_)) return;
  OptionListValue moved = *shown;
  const auto rotate = [&](auto& list) {
    if (from < to) {
      std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    } else {
      std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    }
  };
  rotate(moved.entries);
  rotate(order_);
  const std::vector<uint16_t> order = order_;
  Base::SetValue(std::move(moved));
  Highlight(to);
  if (IsListening()) ReportEvent(EventCode::kActivated, order);
}

}  // namespace toolkit
