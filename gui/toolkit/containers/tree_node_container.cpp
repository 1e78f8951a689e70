#include "gui/toolkit/containers/tree_node_container.h"

#include <cstdlib>
#include <utility>

#include "gui/toolkit/containers/vertical_list_container.h"
#include "gui/toolkit/images/image_cache.h"
#include "gui/toolkit/text/value_text.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

// In design units, like every length of the header; the screen's scale turns them into pixels.
constexpr int kHeaderHeight = 23;
constexpr int kTitleSize = 20;
constexpr int kActionMargin = 5;  // Right of the action icon.
constexpr int kActionClickWidth = 23;
constexpr int kActionHoverWidth = 10;
constexpr int kActionHoverTop = 7;
constexpr int kActionHoverBottom = 21;

int HeaderHeight() { return ScaleY(kHeaderHeight); }

// Both lie at the right end of a header `width` pixels wide.
gfx::Rect ActionClickZone(int width) {
  return {width - ScaleX(kActionClickWidth) + 1, 1, width + 1, HeaderHeight() + 1};
}

gfx::Rect ActionHoverZone(int width) {
  const int right = width - ScaleX(kActionMargin);
  return {right - ScaleX(kActionHoverWidth) + 1, ScaleY(kActionHoverTop), right + 1,
          ScaleY(kActionHoverBottom) + 1};
}

void ShowRow(CView& row, bool show) {
  row.SetPointerEnabled(show);
  row.SetExcludeFromLayout(!show);
  row.SetVisible(show);
}

bool IsSuppressed(const CView& row) {
  if (const auto* node = row.GetHandlerAs<CTreeNodeContainer>()) return !node->IsEnabled();
  const auto* control = row.GetHandlerAs<CControl>();
  return control && control->GetState() == ControlState::kHidden;
}

const CView* FirstVisibleChild(const CView& view) {
  for (const CView& child : view.Children()) {
    if (child.GetVisible()) return &child;
  }
  return nullptr;
}

}  // namespace

CTreeNodeContainer::CTreeNodeContainer(CView& parent)
    : CControl{parent},
      children_area_{GetContentView().AddView()},
      title_{children_area_.Add<CTextLabel>()},
      layout_{children_area_.SetLayout<CIndentLayout>()} {
  title_.SetFontSize(ScaleY(kTitleSize));
  title_.SetWrap(false);
  title_.GetView().SetForeColor(theme::kText);
  title_.GetView().SetAutoWidth(true);
  title_.GetView().SetHeight(HeaderHeight());
  layout_.OnExtentChanged([self = Weak<CTreeNodeContainer>{this}] {
    if (self) self->OnHeightChanged();
  });
}

void CTreeNodeContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  CView& title = title_.GetView();
  for (const auto& [id, value] : properties) {
    switch (id) {
      case PropTextAlign: title.SetHAlign(value.As<Align>()); break;
      case PropTextVAlign: title.SetVAlign(value.As<Align>()); break;
      case PropAutoSize: title.SetAutoSize(value.Flag()); break;
      case PropExpandable: expandable_ = value.Flag(); break;
      case PropTreeIcon0: icons_.expanded = value.Id(); break;
      case PropTreeIcon1: icons_.collapsed = value.Id(); break;
      case PropTreeIcon3: icons_.action = value.Id(); break;
      case PropTreeIcon4: icons_.action_hover = value.Id(); break;
      default: break;
    }
  }
  title_.SetFontGuid(Style().font_guid);
  if (Style().font_size != 0) title_.SetFontSize(Style().font_size);

  layout_.SetSpacing(GridSpacing::Scaled(Style().container));
  children_area_.Relayout();
  OnHeightChanged();
}

void CTreeNodeContainer::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  title_.SetText(ValueToText(GetDisplayData(), GetValueType()).value_or(u""));
}

void CTreeNodeContainer::SetState(ControlState state) {
  Base::SetState(state);
  ShowRow(GetView(), IsEnabled() && !GetView().FindAncestor<CTreeNodeContainer>());
  Collapse();
}

void CTreeNodeContainer::SetExpanded(bool expanded) {
  for (CView& row : children_area_.Children()) {
    if (&row != &title_.GetView() && !IsSuppressed(row)) ShowRow(row, expanded);
  }
  expanded_ = expanded;
  GetView().RequestUpdate();
}

void CTreeNodeContainer::Activate() {
  if (CanReport()) ReportEvent(EventCode::kActivated);
}

// ---- Drawing

void CTreeNodeContainer::Draw(gfx::Canvas& canvas) {
  Base::Draw(canvas);
  if (IsFocused() || IsHovered()) {
    canvas.FillRect({0, 0, GetContentView().GetWidth(), HeaderHeight()},
                    {.color = IsFocused() ? theme::kFocusedRowFill : theme::kHighlightFill});
  }
  DrawIcons(canvas);
}

void CTreeNodeContainer::DrawIcons(gfx::Canvas& canvas) const {
  const auto draw = [&](uint16_t id, Edge edge) {
    if (id == 0) return;
    const Image icon = CImageCache::GetInstance().GetByResource(Style().image.normal.package, id);
    if (!icon) return;
    const int x = edge == Edge::kStart
                      ? 0
                      : GetContentView().GetWidth() - icon->Width() - ScaleX(kActionMargin);
    canvas.DrawBitmap(*icon, {x, HeaderHeight() / 2 - icon->Height() / 2});
  };
  if (IsHovered() && icons_.action != 0 && icons_.action_hover != 0) {
    draw(action_hover_ ? icons_.action_hover : icons_.action, Edge::kEnd);
  }
  if (expandable_) draw(expanded_ ? icons_.expanded : icons_.collapsed, Edge::kStart);
}

// ---- Pointer

void CTreeNodeContainer::OnClick(const PointerEvent& event) {
  if (event.x <= CIndentLayout::kIndent) {
    if (expandable_) SetExpanded(!expanded_);
  } else if (ActionClickZone(GetContentView().GetWidth()).Contains(gfx::Point{event.x, event.y})) {
    Activate();
  }
}

void CTreeNodeContainer::OnPointerMove(const PointerEvent& event) {
  if (!IsEnabled()) return;
  const bool over_action =
      ActionHoverZone(GetContentView().GetWidth()).Contains(gfx::Point{event.x, event.y});
  if (std::exchange(action_hover_, over_action) == over_action && IsHovered()) return;
  Base::OnPointerMove(event);
  GetView().RequestUpdate();
}

void CTreeNodeContainer::OnPointerLeave(const PointerEvent& event) {
  if (!IsEnabled()) return;
  action_hover_ = false;
  Base::OnPointerLeave(event);
  GetView().RequestUpdate();
}

// ---- Focus and keys

void CTreeNodeContainer::OnFocusIn() {
  Base::OnFocusIn();
  if (auto* list = GetView().FindAncestor<CVerticalListContainer>()) {
    list->StopScrolling();
    gfx::Rect header = GetView().GetBounds();
    header.bottom = header.top + HeaderHeight();
    list->ScrollToShow(header);
  }
  GetView().RequestUpdate();
}

void CTreeNodeContainer::OnFocusOut() {
  Base::OnFocusOut();
  GetView().RequestUpdate();
}

bool CTreeNodeContainer::OnKey(ACTION_CODE action) {
  switch (action) {
    case ACTION_LEFT:
    case ACTION_RIGHT:
      if (!expandable_) return Base::OnKey(action);
      SetExpanded(action == ACTION_RIGHT);
      break;
    case ACTION_UP:
    case ACTION_DOWN:
      if (const auto* row = action == ACTION_UP ? PreviousRow() : NextRow()) {
        MoveFocusTo(&row->GetView());
      }
      break;
    case ACTION_PAGE_UP: TurnPage(Direction::kBackward); break;
    case ACTION_PAGE_DOWN: TurnPage(Direction::kForward); break;
    case ACTION_NEXT_FIELD: GetView().NotifyAncestors(CMD_NEXT_FIELD); break;
    case ACTION_SELECT: Activate(); break;
    default: return false;
  }
  return true;
}

// Each row that takes the focus scrolls itself into sight.
void CTreeNodeContainer::TurnPage(Direction direction) {
  auto* list = GetView().FindAncestor<CVerticalListContainer>();
  if (!list) return;
  const int distance = list->GetPageDistance(direction);
  const CView& content = list->GetListContent();
  const int start = content.GetY();

  Weak<CTreeNodeContainer> row = AdjacentRow(direction);
  while (row && std::abs(content.GetY() - start) < distance) {
    MoveFocusTo(&row->GetView());
    if (row) row = row->AdjacentRow(direction);
  }
}

void CTreeNodeContainer::OnNotify(NotifyCode code) {
  switch (code) {
    case NOTIFY_LAYOUT_CHANGED: RestorePlaceInParent(GetView()); break;
    case CMD_UP:
    case CMD_DOWN: OnKey(ActionForCommand(code)); break;
    case CMD_SHOW_FOCUSED:
    case CMD_NEXT_FIELD: GetView().NotifyAncestors(code); break;
    case CMD_COLLAPSE:
    case CMD_EXPAND: OnExpandCommand(code == CMD_EXPAND); break;
    case NOTIFY_FOCUS_IN: RecordFocusIn(GetView()); break;
    default: break;
  }
}

// The command goes to a whole tree, whose first row then becomes the current one.
void CTreeNodeContainer::OnExpandCommand(bool expand) {
  CView& view = GetView();
  const auto* list = view.FindAncestor<CVerticalListContainer>();
  if (list && FirstVisibleChild(list->GetListContent()) == &view) view.OnFocusIn();
  SetExpanded(expand);
}

CTreeNodeContainer* CTreeNodeContainer::FindRow(CView* start, Direction direction) {
  const bool forward = direction == Direction::kForward;
  for (CView* view = start; view;
       view = forward ? view->GetNextSibling() : view->GetPrevSibling()) {
    auto* node = view->GetHandlerAs<CTreeNodeContainer>();
    if (node && node->IsEnabled() && view->GetHeight() != 0) return node;
  }
  return nullptr;
}

CTreeNodeContainer* CTreeNodeContainer::PreviousRow() const {
  CTreeNodeContainer* row = FindRow(GetView().GetPrevSibling(), Direction::kBackward);
  if (!row) return GetView().FindAncestor<CTreeNodeContainer>();
  while (row->ShowsChildren()) {
    CTreeNodeContainer* last = FindRow(row->children_area_.GetLastChild(), Direction::kBackward);
    if (!last) break;
    row = last;
  }
  return row;
}

CTreeNodeContainer* CTreeNodeContainer::NextRow() const {
  if (ShowsChildren()) {
    if (auto* first = FindRow(children_area_.GetFirstChild(), Direction::kForward)) return first;
  }
  for (const auto* node = this; node; node = node->GetView().FindAncestor<CTreeNodeContainer>()) {
    if (auto* next = FindRow(node->GetView().GetNextSibling(), Direction::kForward)) return next;
  }
  return nullptr;
}

CTreeNodeContainer* CTreeNodeContainer::AdjacentRow(Direction direction) const {
  return direction == Direction::kForward ? NextRow() : PreviousRow();
}

// ---- Sizes

void CTreeNodeContainer::OnWidthChanged() {
  const CView* parent = GetView().GetParent();
  if (!parent) return;
  const int width = parent->GetWidth() - CIndentLayout::kIndent;
  GetContentView().SetWidth(width);
  children_area_.SetWidth(width);
}

void CTreeNodeContainer::OnHeightChanged() {
  if (GetView().GetAutoHeight()) {
    GetContentView().SetHeight(layout_.GetExtent());
  } else {
    Base::OnHeightChanged();
  }
  children_area_.SetHeight(GetContentView().GetHeight());
}

}  // namespace toolkit
