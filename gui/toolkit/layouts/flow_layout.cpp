#include "gui/toolkit/layouts/flow_layout.h"

#include <algorithm>

namespace toolkit {

void CFlowLayout::Layout(CView& view) {
  const auto [padding, gap] = spacing_;
  gfx::Point position = padding;
  int row_height = 0;
  for (CView* item : GetItems()) {
    if (!item->GetVisible()) continue;
    if (position.x + item->GetWidth() + gap.x > view.GetWidth()) {
      position = {padding.x, position.y + row_height + gap.y};
      row_height = 0;
    }
    Place(*item, position);
    LimitDrag(*item, DragAxes::kBoth, {padding.x, view.GetWidth() - padding.x - item->GetWidth()},
              {padding.y, view.GetHeight() - padding.y - item->GetHeight()});
    row_height = std::max(row_height, item->GetHeight());
    position.x += item->GetWidth() + gap.x;
  }
}

}  // namespace toolkit
