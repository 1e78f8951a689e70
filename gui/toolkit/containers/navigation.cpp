#include "gui/toolkit/containers/navigation.h"

#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

std::optional<Direction> DirectionOf(ACTION_CODE action) {
  if (action == ACTION_LEFT || action == ACTION_UP) return Direction::kBackward;
  if (action == ACTION_RIGHT || action == ACTION_DOWN) return Direction::kForward;
  return std::nullopt;
}

std::optional<Direction> DirectionOf(NotifyCode command) {
  return DirectionOf(ActionForCommand(command));
}

void RecordFocusIn(CView& container) {
  container.SetFocusScope(LastFocusedView());
  SetLastFocusedView(&container);
  container.NotifyAncestors(NOTIFY_FOCUS_IN);
}

CView* ChildHolding(const CView& host, CView* view) {
  while (view && view->GetParent() != &host) view = view->GetParent();
  return view;
}

CView* FindFocusableFromEnd(const CView& host, Direction direction) {
  return direction == Direction::kForward ? CView::FindFirstFocusable(host.GetFirstChild())
                                          : CView::FindLastFocusable(host.GetLastChild());
}

CView* FindFocusableBeyond(const CView& host, CView* current, Direction direction) {
  const CView* child = ChildHolding(host, current);
  if (!child) return FindFocusableFromEnd(host, direction);
  return direction == Direction::kForward ? CView::FindFirstFocusable(child->GetNextSibling())
                                          : CView::FindLastFocusable(child->GetPrevSibling());
}

CView* FindFocusableAround(const CView& host, CView* current, Direction direction) {
  CView* beyond = FindFocusableBeyond(host, current, direction);
  return beyond ? beyond : FindFocusableFromEnd(host, direction);
}

bool MoveFocusTo(CView* view) {
  if (view) CApplication::SetFocus(view);
  return view != nullptr;
}

void RestorePlaceInParent(CView& container) {
  CView* parent = container.GetParent();
  if (!parent || !parent->GetLayout()) return;
  parent->GetLayout()->SyncChildOrder(*parent);
  container.NotifyAncestors(NOTIFY_LAYOUT_CHANGED);
}

}  // namespace toolkit
