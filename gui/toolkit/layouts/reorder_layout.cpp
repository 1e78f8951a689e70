#include "gui/toolkit/layouts/reorder_layout.h"

#include <algorithm>

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/widgets/widget.h"

namespace toolkit {
namespace {

constexpr int kForward = 1;
constexpr int kBackward = -1;

void SetDraggable(CView& item, bool draggable) {
  item.SetPointerEnabled(draggable);
  // Or each step of a drag would run the layout.
  item.SetExcludeFromLayout(draggable);
  if (auto* widget = item.GetHandlerAs<CWidget>()) {
    widget->SetPressBehavior(draggable ? PressBehavior::kDrag : PressBehavior::kPassOn);
  }
}

bool IsHeld(const CView& item) {
  auto* widget = item.GetHandlerAs<CWidget>();
  return widget && widget->GetDragTracker().IsActive();
}

}  // namespace

void CReorderLayout::OnChildAdded(CView& view, CView& child) {
  COrderedLayout::OnChildAdded(view, child);
  SetDraggable(child, true);
  // The listener belongs to the child, which may leave the view and outlive it.
  child.AddListener(ViewChange::kXChanged | ViewChange::kYChanged,
                    [this, parent = Weak<CView>{&view}, &child] {
                      if (parent && child.GetParent() == parent) OnItemMoved(*parent.Get(), child);
                    });
}

void CReorderLayout::OnChildRemoved(CView& view, CView& child) {
  COrderedLayout::OnChildRemoved(view, child);
  SetDraggable(child, false);
  if (dragged_ == &child) dragged_ = nullptr;
}

void CReorderLayout::FinishDrag(CView& view) {
  // The last move may have come in the same turn as the release.
  PassNeighbours(view);
  dragged_ = nullptr;
  SyncChildOrder(view);
  CFocusManager::GetInstance().Reorder(GetItems());
}

void CReorderLayout::Place(CView& item, gfx::Point position) {
  if (&item == dragged_) {
    home_ = position;
  } else {
    item.SetPosition(position.x, position.y);
  }
}

void CReorderLayout::LimitDrag(const CView& item, DragAxes axes, const Limits& x, const Limits& y) {
  auto* widget = item.GetHandlerAs<CWidget>();
  if (!widget) return;
  widget->GetDragTracker().SetAxes(axes);
  widget->GetDragTracker().SetLimits(x, y);
}

void CReorderLayout::OnItemMoved(CView& view, CView& item) {
  if (!IsHeld(item)) return;
  if (dragged_ != &item) {
    dragged_ = &item;
    view.Relayout();
  }
  PassNeighbours(view);
}

void CReorderLayout::PassNeighbours(CView& view) {
  if (!dragged_) return;
  const bool forward = PositionAlong(axis_, *dragged_.Get()) > Along(axis_, home_);
  while (dragged_ && PassNeighbour(forward ? kForward : kBackward)) view.Relayout();
}

bool CReorderLayout::PassNeighbour(int step) {
  const std::span items = GetItems();
  const auto index = std::find(items.begin(), items.end(), dragged_.Get()) - items.begin();
  auto other = index + step;
  const auto exists = [&] { return other >= 0 && other < std::ssize(items); };
  while (exists() && !items[other]->GetVisible()) other += step;
  if (!exists()) return false;

  const int home = Along(axis_, home_);
  const int position = PositionAlong(axis_, *items[index]);
  const int length = LengthAlong(axis_, *items[index]);
  const int other_position = PositionAlong(axis_, *items[other]);
  const int other_middle = other_position + LengthAlong(axis_, *items[other]) / 2;
  const int leading_edge = step == kForward ? position + length : position;

  // In a flow, the neighbour in another row lies on the wrong side.
  const bool lies_ahead = (other_position - home) * step > 0;
  const bool left_home = (position - home) * step >= length / 2;
  const bool reached = (leading_edge - other_middle) * step >= 0;
  if (!lies_ahead || !left_home || !reached) return false;
  SwapItems(index, other);
  return true;
}

}  // namespace toolkit
