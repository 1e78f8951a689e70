// The base of the layouts that remember the order of their items. A child that came to the front,
// to be dragged or to show a popup, can then be put back.

#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "gui/toolkit/views/layout.h"

namespace toolkit {

class COrderedLayout : public CLayout {
 public:
  void OnChildAdded(CView& view, CView& child) override;
  void OnChildRemoved(CView& view, CView& child) override;
  void SyncChildOrder(CView& view) override;

  // For a child that was made with CView::AddView, of which a layout does not hear.
  void Append(CView& item) { items_.push_back(&item); }
  std::span<CView* const> GetItems() const { return items_; }

  // The room that the items took in the last pass, for the layouts that measure it.
  int GetExtent() const { return extent_; }
  // `listener` runs at the end of each pass that changes the extent.
  void OnExtentChanged(std::function<void()> listener) { extent_listener_ = std::move(listener); }

 protected:
  // Items that reach from `first_edge` to `last_edge`, with `padding` on both sides.
  void SetExtent(int first_edge, int last_edge, int padding);
  void SwapItems(size_t a, size_t b) { std::swap(items_[a], items_[b]); }

 private:
  std::vector<CView*> items_;
  int extent_ = 0;
  std::function<void()> extent_listener_;
};

}  // namespace toolkit
