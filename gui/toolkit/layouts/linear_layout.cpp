#include "gui/toolkit/layouts/linear_layout.h"

namespace toolkit {

void CLinearLayout::Layout(CView& view) {
  int position = spacing_.start;
  for (CView& child : view.Children()) {
    if (!child.GetVisible() || child.GetExcludeFromLayout()) continue;
    MoveAlong(axis_, child, position);
    position += LengthAlong(axis_, child) + spacing_.gap;
  }
}

}  // namespace toolkit
