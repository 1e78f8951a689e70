#include "gui/toolkit/layouts/linear_layout.h"

#include <algorithm>

namespace toolkit {
namespace {

bool IsStacked(const CView& child) { return child.GetVisible() && !child.GetExcludeFromLayout(); }

}  // namespace

void CLinearLayout::Layout(CView& view) {
  const int gap = room_ > 0 ? FittingGap(view) : spacing_.gap;
  int position = spacing_.start;
  for (CView& child : view.Children()) {
    if (!IsStacked(child)) continue;
    MoveAlong(axis_, child, position);
    position += LengthAlong(axis_, child) + gap;
  }
}

int CLinearLayout::FittingGap(const CView& view) const {
  int spare = room_ - spacing_.start;
  int gaps = -1;
  for (const CView& child : view.Children()) {
    if (!IsStacked(child)) continue;
    spare -= LengthAlong(axis_, child);
    ++gaps;
  }
  return gaps > 0 ? std::min(std::max(spare / gaps, spacing_.gap / 3), spacing_.gap) : spacing_.gap;
}

}  // namespace toolkit
