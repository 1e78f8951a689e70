// The base of the layouts whose items the user can drag into a new order. The dragged item follows
// the pointer and changes places with each neighbour whose middle it reaches.

#pragma once

#include "gui/toolkit/animation/drag_tracker.h"
#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/layouts/axis.h"
#include "gui/toolkit/layouts/ordered_layout.h"

namespace toolkit {

class CReorderLayout : public COrderedLayout {
 public:
  explicit CReorderLayout(Axis axis) : axis_{axis} {}

  Axis GetAxis() const { return axis_; }
  void SetAxis(Axis axis) { axis_ = axis; }

  void OnChildAdded(CView& view, CView& child) override;
  void OnChildRemoved(CView& view, CView& child) override;

  // On the release: the dragged item takes its place, and the children and the focus chain take the
  // order of the items.
  void FinishDrag(CView& view);

 protected:
  // Moves the item, unless it is being dragged; then this is where it will be dropped.
  void Place(CView& item, gfx::Point position);
  static void LimitDrag(const CView& item, DragAxes axes, const Limits& x, const Limits& y);

 private:
  void OnItemMoved(CView& view, CView& item);
  void PassNeighbours(CView& view);
  bool PassNeighbour(int step);

  Axis axis_;
  Weak<CView> dragged_;
  gfx::Point home_;  // The place of the dragged item.
};

}  // namespace toolkit
