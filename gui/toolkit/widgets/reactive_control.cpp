#include "gui/toolkit/widgets/reactive_control.h"

namespace toolkit {

void CReactiveControl::SetState(ControlState state) {
  Base::SetState(state);
  // A control that is switched off under the pointer hears no more of it.
  if (!IsEnabled()) SetHovered(false);
  if (state != ControlState::kHidden) UpdateLook();
}

void CReactiveControl::OnPointerMove(const PointerEvent& event) {
  if (!IsEnabled() || IsHovered()) return;
  Base::OnPointerMove(event);
  UpdateLook();
  OnHoverChanged(event);
}

void CReactiveControl::OnPointerLeave(const PointerEvent& event) {
  if (!IsEnabled()) return;
  Base::OnPointerLeave(event);
  UpdateLook();
  OnHoverChanged(event);
}

void CReactiveControl::OnFocusIn() {
  Base::OnFocusIn();
  UpdateLook();
}

void CReactiveControl::OnFocusOut() {
  Base::OnFocusOut();
  UpdateLook();
}

// A view that sizes itself ends where its content view ends. If a margin pushed the content view
// beyond that, the two would enlarge each other for ever.

void CReactiveControl::OnWidthChanged() {
  const CView& view = GetView();
  CView& content = GetContentView();
  const bool automatic = view.GetAutoWidth() || view.GetAutoSize();
  content.SetWidth(view.GetWidth() - (automatic ? content.GetX() : 2 * Frame().padding_x));
}

void CReactiveControl::OnHeightChanged() {
  const CView& view = GetView();
  CView& content = GetContentView();
  const bool automatic = view.GetAutoHeight() || view.GetAutoSize();
  content.SetHeight(view.GetHeight() - (automatic ? content.GetY() : 2 * Frame().padding_y));
}

void CReactiveControl::PassHoverToParent(const PointerEvent& event) const {
  CView* parent = GetView().GetParent();
  if (!parent) return;
  if (IsHovered()) {
    parent->OnPointerMove(event);
  } else {
    parent->OnPointerLeave(event);
  }
}

}  // namespace toolkit
