// Places items left to right and wraps them into rows. They can be dragged within their row.

#pragma once

#include "gui/toolkit/layouts/reorder_layout.h"
#include "gui/toolkit/layouts/spacing.h"

namespace toolkit {

class CFlowLayout : public CReorderLayout {
 public:
  CFlowLayout() : CReorderLayout{Axis::kHorizontal} {}

  void SetSpacing(GridSpacing spacing) { spacing_ = spacing; }

  void Layout(CView& view) override;

 private:
  GridSpacing spacing_;
};

}  // namespace toolkit
