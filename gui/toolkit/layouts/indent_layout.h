// Stacks the visible children top to bottom, one level further in. The extent is their height.

#pragma once

#include "gui/toolkit/layouts/ordered_layout.h"
#include "gui/toolkit/layouts/spacing.h"

namespace toolkit {

class CIndentLayout : public COrderedLayout {
 public:
  static constexpr int kIndent = 20;

  void SetSpacing(GridSpacing spacing) { spacing_ = spacing; }

  void Layout(CView& view) override;

 private:
  GridSpacing spacing_;
};

}  // namespace toolkit
