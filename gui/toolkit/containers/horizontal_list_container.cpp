#include "gui/toolkit/containers/horizontal_list_container.h"

namespace toolkit {

CHorizontalListContainer::CHorizontalListContainer(CView& parent)
    : CListContainer{parent, ScrollMode::kFree},
      layout_{GetListContent().SetLayout<CLinearLayout>(Axis::kHorizontal)} {
  GetListContent().SetAutoSize(true);
  GetListContent().SetAutoWidth(true);
}

void CHorizontalListContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    if (id == PropActivateOnFocus) activate_on_focus_ = value.Flag();
    if (id == PropShrinkSpacing) layout_.SetRoom(value.Flag() ? GetView().GetWidth() : 0);
    if (id == PropPassAtEnds) pass_at_ends_ = value.Flag();
  }
  layout_.SetSpacing(ListSpacing::Scaled(Style().container, Axis::kHorizontal));
  GetListContent().Relayout();
}

bool CHorizontalListContainer::OnKey(ACTION_CODE action) {
  if (const auto direction = DirectionOf(action)) return Step(*direction);
  return (action == ACTION_HOME || action == ACTION_END) &&
         FocusChainEnd(action, Axis::kHorizontal);
}

void CHorizontalListContainer::OnNotify(NotifyCode code) {
  switch (code) {
    case CMD_LEFT:
    case CMD_RIGHT: OnKey(ActionForCommand(code)); break;
    case NOTIFY_FOCUS_IN: OnFocusArrived(); break;
    default: GetView().NotifyAncestors(code); break;
  }
}

bool CHorizontalListContainer::Step(Direction direction) {
  CView* target = FindNeighbour(direction);
  if (!target && pass_at_ends_) {
    if (direction == Direction::kBackward) GetView().NotifyAncestors(CMD_LEFT);
    return false;
  }
  if (!target) target = FindFocusableFromEnd(GetListContent(), direction);

  // Taking the focus may rebuild the page.
  const Weak<CView> item{target};
  if (!ShowAndFocus(target, Axis::kHorizontal)) return false;
  if (activate_on_focus_ && item) item->OnKey(ACTION_SELECT);
  return true;
}

}  // namespace toolkit
