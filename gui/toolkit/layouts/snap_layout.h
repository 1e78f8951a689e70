// A row or column of items that can be dragged along it. The extent is its length.

#pragma once

#include "gui/toolkit/layouts/reorder_layout.h"
#include "gui/toolkit/layouts/spacing.h"

namespace toolkit {

class CSnapLayout : public CReorderLayout {
 public:
  CSnapLayout() : CReorderLayout{Axis::kHorizontal} {}

  void SetSpacing(ListSpacing spacing) { spacing_ = spacing; }

  void Layout(CView& view) override;

 private:
  ListSpacing spacing_;
};

}  // namespace toolkit
