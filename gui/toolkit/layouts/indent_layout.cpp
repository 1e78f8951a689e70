#include "gui/toolkit/layouts/indent_layout.h"

namespace toolkit {

void CIndentLayout::Layout(CView& view) {
  const int top = spacing_.padding.y;
  int y = top;
  int bottom = top;
  for (CView& child : view.Children()) {
    if (!child.GetVisible()) continue;
    child.SetPosition(spacing_.padding.x + kIndent, y);
    bottom = y + child.GetHeight();
    y = bottom + spacing_.gap.y;
  }
  SetExtent(top, bottom, spacing_.padding.y);
}

}  // namespace toolkit
