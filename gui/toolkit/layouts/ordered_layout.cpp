#include "gui/toolkit/layouts/ordered_layout.h"

#include "gui/toolkit/views/view.h"

namespace toolkit {

void COrderedLayout::OnChildAdded(CView& /*view*/, CView& child) { Append(child); }

void COrderedLayout::OnChildRemoved(CView& /*view*/, CView& child) { std::erase(items_, &child); }

void COrderedLayout::SyncChildOrder(CView& view) {
  // Relinking repaints every child, so it starts at the first one that is out of place.
  size_t in_place = 0;
  for (const CView& child : view.Children()) {
    if (in_place < items_.size() && items_[in_place] == &child) ++in_place;
  }
  view.ReorderChildren(GetItems().subspan(in_place));
  view.Relayout();
}

void COrderedLayout::SetExtent(int first_edge, int last_edge, int padding) {
  const int extent = first_edge == last_edge ? 0 : last_edge - first_edge + 2 * padding;
  if (std::exchange(extent_, extent) != extent && extent_listener_) extent_listener_();
}

}  // namespace toolkit
