#include "gui/toolkit/containers/snap_list_container.h"

#include <utility>
#include <vector>

namespace toolkit {

CSnapListContainer::CSnapListContainer(CView& parent)
    : CListContainer{parent, ScrollMode::kFree},
      layout_{GetListContent().SetLayout<CSnapLayout>()} {
  layout_.OnExtentChanged([self = Weak<CSnapListContainer>{this}] {
    if (self) self->UpdateSizes();
  });
}

void CSnapListContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  const ContainerMetrics& metrics = Style().container;
  const Axis axis =
      metrics.orientation == Orientation::kVertical ? Axis::kVertical : Axis::kHorizontal;
  layout_.SetAxis(axis);
  layout_.SetSpacing(ListSpacing::Scaled(metrics, axis));
  GetListContent().Relayout();
  UpdateSizes();
}

void CSnapListContainer::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  const std::span ids = GetDisplayData().Ids();
  const std::span items = layout_.GetItems();
  for (size_t i = 0; i < ids.size() && i < items.size(); ++i) items[i]->SetId(ids[i]);
}

void CSnapListContainer::ResetScroll() {
  StopScrolling();
  GetListContent().Relayout();
  GetListContent().SetPosition(0, 0);
}

void CSnapListContainer::OnLeftUp(const PointerEvent& /*event*/) {
  if (layout_.GetItems().empty()) return;
  layout_.FinishDrag(GetListContent());

  std::vector<uint16_t> ids;
  for (const CView* item : layout_.GetItems()) ids.push_back(static_cast<uint16_t>(item->GetId()));
  if (GetId()) ReportEvent(EventCode::kActivated, std::move(ids));
}

bool CSnapListContainer::OnKey(ACTION_CODE action) {
  const Axis axis = layout_.GetAxis();
  if (action == ACTION_HOME || action == ACTION_END) return FocusChainEnd(action, axis);

  const auto direction = DirectionOf(action);
  if (!direction) return false;
  if (!ShowAndFocus(FindNeighbour(*direction), axis)) {
    GetView().NotifyAncestors(direction == Direction::kBackward ? CMD_UP : CMD_DOWN);
  }
  return true;
}

void CSnapListContainer::OnNotify(NotifyCode code) {
  if (code == NOTIFY_FOCUS_IN) {
    OnFocusArrived();
  } else if (UsesCommand(code)) {
    OnKey(ActionForCommand(code));
  } else if (code != NOTIFY_FOCUS_OUT) {
    GetView().NotifyAncestors(code);
  }
}

bool CSnapListContainer::UsesCommand(NotifyCode code) const {
  const bool sideways = code == CMD_LEFT || code == CMD_RIGHT;
  if (layout_.GetAxis() == Axis::kHorizontal) return sideways;
  return !sideways && code != CMD_NEXT_FIELD && ActionForCommand(code) != ACTION_NONE;
}

// The item extent lets the items stick out of the list's side.
void CSnapListContainer::UpdateSizes() {
  const bool vertical = layout_.GetAxis() == Axis::kVertical;
  const int extra = Style().container.item_extent;
  const int width = GetView().GetWidth() + (vertical ? ScaleX(extra) : 0);
  const int height = GetView().GetHeight() + (vertical ? 0 : ScaleY(extra));
  GetContentView().SetSize(width, height);
  GetViewport().GetView().SetSize(width, height);
  GetListContent().SetSize(vertical ? width : layout_.GetExtent(),
                           vertical ? layout_.GetExtent() : height);
}

}  // namespace toolkit
