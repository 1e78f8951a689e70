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

  void Layout(CView& view) override;

 private:
  Axis axis_;
  ListSpacing spacing_;
};

}  // namespace toolkit
