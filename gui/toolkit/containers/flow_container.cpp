#include "gui/toolkit/containers/flow_container.h"

#include "gui/toolkit/containers/navigation.h"
#include "gui/toolkit/input/focus_manager.h"

namespace toolkit {

CFlowContainer::CFlowContainer(CView& parent)
    : CControl{parent},
      flow_content_{GetContentView().AddView()},
      layout_{flow_content_.SetLayout<CFlowLayout>()} {}

void CFlowContainer::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  layout_.SetSpacing(GridSpacing::Scaled(Style().container));
  flow_content_.Relayout();
}

void CFlowContainer::OnLeftUp(const PointerEvent& /*event*/) { layout_.FinishDrag(flow_content_); }

bool CFlowContainer::OnKey(ACTION_CODE action) {
  const auto focus = [](FocusTarget target) {
    return MoveFocusTo(CFocusManager::GetInstance().Navigate(target));
  };
  if (const auto direction = DirectionOf(action)) {
    return focus(direction == Direction::kForward ? FocusTarget::kNext : FocusTarget::kPrevious);
  }
  if (action == ACTION_HOME) return focus(FocusTarget::kFirstEnabled);
  return action == ACTION_END && focus(FocusTarget::kLastEnabled);
}

void CFlowContainer::OnWidthChanged() {
  Base::OnWidthChanged();
  flow_content_.SetWidth(GetContentView().GetWidth());
}

void CFlowContainer::OnHeightChanged() {
  Base::OnHeightChanged();
  flow_content_.SetHeight(GetContentView().GetHeight());
}

}  // namespace toolkit
