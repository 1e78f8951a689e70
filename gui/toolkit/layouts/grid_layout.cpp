#include "gui/toolkit/layouts/grid_layout.h"

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

// When packing from the bottom right.
constexpr int kRightMargin = 10;
constexpr int kLeftwardGap = 15;

gfx::Rect PlaceAt(const CView& child, gfx::Point position) {
  return gfx::Rect::FromSize(position.x, position.y, child.GetWidth(), child.GetHeight());
}

}  // namespace

void CGridLayout::SetSpacing(GridSpacing spacing) {
  // With a negative gap the search would never get past an obstacle.
  spacing_ = {spacing.padding, {std::max(spacing.gap.x, 0), std::max(spacing.gap.y, 0)}};
}

void CGridLayout::Layout(CView& view) {
  std::vector<CView*> children;
  for (CView& child : view.Children()) children.push_back(&child);
  if (mode_ == GridMode::kFromBottomRight) std::reverse(children.begin(), children.end());

  std::vector<gfx::Rect> taken;
  for (const CView* child : children) {
    if (child->GetExcludeFromLayout())
      taken.push_back(PlaceAt(*child, {child->GetX(), child->GetY()}));
  }
  for (CView* child : children) {
    if (child->GetExcludeFromLayout()) continue;
    const gfx::Rect place = FindPlace(view, *child, taken);
    child->SetPosition(place.left, place.top);
    taken.push_back(place);
  }
  MeasureHeight(view);
}

gfx::Rect CGridLayout::FindPlace(const CView& view, const CView& child,
                                 std::span<const gfx::Rect> taken) const {
  const bool leftwards = mode_ == GridMode::kFromBottomRight;
  const int last_x = view.GetWidth() - child.GetWidth();
  gfx::Point position = spacing_.padding;
  if (leftwards) position = {last_x - kRightMargin, view.GetHeight() - child.GetHeight()};

  while (true) {
    const gfx::Rect place = PlaceAt(child, position);
    const auto obstacle = std::find_if(taken.begin(), taken.end(), [&](const gfx::Rect& other) {
      return other.Intersects(place);
    });
    if (obstacle == taken.end()) return place;

    position.x = leftwards ? obstacle->left - child.GetWidth() - kLeftwardGap
                           : obstacle->right + spacing_.gap.x;
    const bool row_is_full = leftwards ? position.x < 0 : position.x > last_x;
    if (row_is_full) position = {spacing_.padding.x, obstacle->bottom + spacing_.gap.y};
  }
}

void CGridLayout::MeasureHeight(const CView& view) {
  const CView* first = view.GetFirstChild();
  int top = first && first->GetVisible() ? first->GetY() : 0;
  int bottom = top;
  for (const CView* child = first; child && child->GetVisible(); child = child->GetNextSibling()) {
    top = std::min(top, child->GetY());
    bottom = std::max(bottom, child->GetY() + child->GetHeight());
  }
  SetExtent(top, bottom, spacing_.padding.y);
}

}  // namespace toolkit
