#include "gui/toolkit/layouts/snap_layout.h"

namespace toolkit {

void CSnapLayout::Layout(CView& /*view*/) {
  const Axis axis = GetAxis();
  const bool vertical = axis == Axis::kVertical;
  int position = spacing_.start;
  int end = position;
  for (CView* item : GetItems()) {
    if (!item->GetVisible()) continue;
    Place(*item,
          vertical ? gfx::Point{item->GetX(), position} : gfx::Point{position, item->GetY()});
    end = position + LengthAlong(axis, *item);
    position = end + spacing_.gap;
  }

  for (const CView* item : GetItems()) {
    const Limits limits{spacing_.start, end - LengthAlong(axis, *item)};
    LimitDrag(*item, vertical ? DragAxes::kY : DragAxes::kX, limits, limits);
  }
  SetExtent(spacing_.start, end, spacing_.start);
}

}  // namespace toolkit
