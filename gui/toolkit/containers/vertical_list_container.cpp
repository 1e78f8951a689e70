#include "gui/toolkit/containers/vertical_list_container.h"

#include <algorithm>

#include "gui/toolkit/input/focus_manager.h"

namespace toolkit {

CVerticalListContainer::CVerticalListContainer(CView& parent)
    : CListContainer{parent, ScrollMode::kVertical},
      layout_{GetListContent().SetLayout<CLinearLayout>(Axis::kVertical)} {
  CView& content = GetListContent();
  content.SetAutoHeight(true);
  // Hiding or removing the last row moves no other, and so would not shorten the content.
  content.AddListener(ViewChange::kRelaidOut, [&content] { content.AutoSize(); });
}

void CVerticalListContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  // The pages were designed with the rows spaced by the horizontal scale.
  layout_.SetSpacing(ListSpacing::Scaled(Style().container, Axis::kHorizontal));
  GetListContent().Relayout();
}

bool CVerticalListContainer::OnKey(ACTION_CODE action) {
  switch (action) {
    case ACTION_UP: Step(Direction::kBackward); break;
    case ACTION_DOWN: Step(Direction::kForward); break;
    case ACTION_PAGE_UP: TurnPage(Direction::kBackward); break;
    case ACTION_PAGE_DOWN: TurnPage(Direction::kForward); break;
    case ACTION_HOME: MoveFocusTo(SlideToEnd(Direction::kBackward)); break;
    case ACTION_END: MoveFocusTo(SlideToEnd(Direction::kForward)); break;
    default: return false;
  }
  return true;
}

void CVerticalListContainer::OnNotify(NotifyCode code) {
  switch (code) {
    case CMD_UP:
    case CMD_DOWN:
    case CMD_PAGE_UP:
    case CMD_PAGE_DOWN:
    case CMD_HOME:
    case CMD_END: OnKey(ActionForCommand(code)); break;
    case CMD_SHOW_FOCUSED: ShowFocusedView(); break;
    case NOTIFY_FOCUS_IN: OnFocusArrived(); break;
    case NOTIFY_FOCUS_OUT: break;
    case NOTIFY_LAYOUT_CHANGED:
      RestorePlaceInParent(GetView());
      GetView().RequestUpdate();
      break;
    default: GetView().NotifyAncestors(code); break;
  }
}

void CVerticalListContainer::ShowAppendedItem() {
  const Ref<CView> last{SlideToEnd(Direction::kForward)};
  if (!last) return;
  last->OnFocusIn();
  last->OnFocusOut();
}

void CVerticalListContainer::ScrollToShow(const gfx::Rect& area) {
  const gfx::Rect window = GetContentView().GetBounds();
  CView& content = GetListContent();
  if (area.bottom > window.bottom) {
    content.SetY(content.GetY() + window.bottom - area.bottom);
  } else if (area.top < window.top) {
    content.SetY(content.GetY() + window.top - area.top);
  }
}

int CVerticalListContainer::GetPageDistance(Direction direction) {
  StopScrolling();
  const CView& content = GetListContent();
  const int height = GetView().GetHeight();
  const int beyond = direction == Direction::kBackward
                         ? -content.GetY()
                         : content.GetY() + content.GetHeight() - height;
  return std::max(std::min(beyond, height), 0);
}

void CVerticalListContainer::Step(Direction direction) {
  if (!GetCurrentItem()) return;
  // At either end the list scrolls on, to show the titles and notes beyond the last field.
  if (!ShowAndFocus(FindNeighbour(direction), Axis::kVertical)) MoveFocusTo(SlideToEnd(direction));
}

void CVerticalListContainer::TurnPage(Direction direction) {
  const int room = GetPageDistance(direction);
  const int distance = std::min(room, PageLength(direction));
  if (distance <= 0) return;
  CView& content = GetListContent();
  content.SetY(content.GetY() + (direction == Direction::kBackward ? distance : -distance));
  FocusFirstInSight();
}

// A row that the edge cuts through stays in sight, at the other edge.
int CVerticalListContainer::PageLength(Direction direction) const {
  const gfx::Rect list = GetView().GetBounds();
  const bool backward = direction == Direction::kBackward;
  const int edge = backward ? list.top : list.bottom;
  for (const CView& child : GetListContent().Children()) {
    const gfx::Rect row = child.GetBounds();
    if (!child.GetVisible() || row.top >= edge || row.bottom <= edge) continue;
    const int length = backward ? list.bottom - row.bottom : row.top - list.top;
    if (length > 0) return length;
  }
  return list.Height();
}

void CVerticalListContainer::FocusFirstInSight() {
  const gfx::Rect list = GetView().GetBounds();
  for (CView& row : GetListContent().Children()) {
    CView* candidate = CView::FindFirstFocusable(&row);
    if (!candidate || candidate->GetAbsY() >= list.bottom) return;
    if (candidate->GetAbsY() > list.top) {
      MoveFocusTo(candidate);
      return;
    }
  }
}

CView* CVerticalListContainer::SlideToEnd(Direction direction) {
  StopScrolling();
  CView& content = GetListContent();
  const bool to_top = direction == Direction::kBackward;
  CView* row = to_top ? content.GetFirstChild() : content.GetLastChild();
  while (row && !row->GetVisible()) row = to_top ? row->GetNextSibling() : row->GetPrevSibling();
  if (!row) return nullptr;

  if (content.GetHeight() > GetContentView().GetHeight()) {
    AnchorChild(content, *row, GetContentView(), ScaleX(Style().container.list_spacing),
                Axis::kVertical, to_top ? Edge::kStart : Edge::kEnd);
  }
  return to_top ? CView::FindFirstFocusable(row) : CView::FindLastFocusable(row);
}

void CVerticalListContainer::ShowFocusedView() {
  // Once the news of the focus has travelled up, the last focused view is the page itself.
  CView* focused = LastFocusedView();
  if (!ChildHolding(GetListContent(), focused)) {
    focused = CFocusManager::GetInstance().GetFocusedView();
  }
  const CView* row = ChildHolding(GetListContent(), focused);
  if (!row) return;

  const CView& shown = row->GetHeight() <= GetContentView().GetHeight() ? *row : *focused;
  if (const auto edge = FindOverhang(shown, Axis::kVertical)) {
    AnchorChild2(GetListContent(), shown, GetContentView(), ScaleY(Style().container.list_spacing),
                 *edge);
  }
}

}  // namespace toolkit
