#include "gui/toolkit/containers/list_container.h"

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/layouts/spacing.h"

namespace toolkit {

CListContainer::CListContainer(CView& parent, ScrollMode mode)
    : CControl{parent},
      viewport_{GetContentView().Add<CScrollView>(mode)},
      list_content_{viewport_.GetView().AddView()} {
  viewport_.SetContent(list_content_);
}

void CListContainer::StopScrolling() {
  FinishMove();
  viewport_.StopGliding();
}

void CListContainer::OnWidthChanged() {
  Base::OnWidthChanged();
  const int width = GetContentView().GetWidth();
  if (!list_content_.GetAutoWidth()) list_content_.SetWidth(width);
  viewport_.GetView().SetWidth(width);
}

void CListContainer::OnHeightChanged() {
  Base::OnHeightChanged();
  const int height = GetContentView().GetHeight();
  if (!list_content_.GetAutoHeight()) list_content_.SetHeight(height);
  viewport_.GetView().SetHeight(height);
}

CView* CListContainer::GetCurrentItem() const {
  return ChildHolding(list_content_, GetView().GetFocusScope());
}

CView* CListContainer::FindNeighbour(Direction direction) const {
  return FindFocusableBeyond(list_content_, GetCurrentItem(), direction);
}

std::optional<Edge> CListContainer::FindOverhang(const CView& view, Axis axis) {
  StopScrolling();
  const CView& window = GetContentView();
  const int start = Along(axis, view.GetAbsPosition()) - Along(axis, window.GetAbsPosition());
  if (start + LengthAlong(axis, view) > LengthAlong(axis, window)) return Edge::kEnd;
  if (start < 0) return Edge::kStart;
  return std::nullopt;
}

void CListContainer::SlideIntoSight(const CView& view, Axis axis) {
  const auto edge = FindOverhang(view, axis);
  if (!edge) return;
  const int gap = ListSpacing::Scaled(Style().container, axis).gap;
  AnchorChild(list_content_, view, GetContentView(), gap, axis, *edge);
}

bool CListContainer::ShowAndFocus(CView* target, Axis axis) {
  if (const CView* item = ChildHolding(list_content_, target)) {
    // A field is shown with its whole row, if that fits.
    const bool item_fits = LengthAlong(axis, *item) <= LengthAlong(axis, GetContentView());
    SlideIntoSight(item_fits ? *item : *target, axis);
  }
  return MoveFocusTo(target);
}

bool CListContainer::FocusChainEnd(ACTION_CODE action, Axis axis) {
  const bool home = action == ACTION_HOME;
  CView* member = CFocusManager::GetInstance().Navigate(home ? FocusTarget::kFirstEnabled
                                                             : FocusTarget::kLastEnabled);
  const CView* first = list_content_.GetFirstChild();
  if (member && home && first) SlideIntoSight(*first, axis);
  return ShowAndFocus(member, axis);
}

void CListContainer::OnFocusArrived() {
  RecordFocusIn(GetView());
  GetView().UpdateSelection();
}

}  // namespace toolkit
