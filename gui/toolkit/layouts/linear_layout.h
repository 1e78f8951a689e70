// Stacks the visible children along one axis and leaves their other coordinate alone.

#pragma once

#include "gui/toolkit/layouts/ordered_layout.h"
#include "gui/toolkit/layouts/spacing.h"

namespace toolkit {

class CLinearLayout : public COrderedLayout {
 public:
  explicit CLinearLayout(Axis axis) : axis_{axis} {}

  void SetAxis(Axis axis) { axis_ = axis; }
  void SetSpacing(ListSpacing spacing) { spacing_ = spacing; }
  // The gap shrinks, to a third at most, while the children would not fit into `room`. 0: never.
  void SetRoom(int room) { room_ = room; }

  void Layout(CView& view) override;

 private:
  int FittingGap(const CView& view) const;

  Axis axis_;
  ListSpacing spacing_;
  int room_ = 0;
};

}  // namespace toolkit
