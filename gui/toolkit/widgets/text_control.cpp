#include "gui/toolkit/widgets/text_control.h"

#include "gui/toolkit/runtime/layout_scale.h"

namespace toolkit {

CTextControl::CTextControl(CView& parent)
    : CControl{parent}, label_{GetContentView().Add<CTextLabel>()} {
  label_.SetFontSize(ScaleY(kDefaultFontSize));
  label_.GetView().SetForeColor(Style().text_color.normal);
}

void CTextControl::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  if (Style().font_guid) label_.SetFontGuid(Style().font_guid);
  if (Style().font_size != 0) label_.SetFontSize(Style().font_size);
}

void CTextControl::SetState(ControlState state) {
  Base::SetState(state);
  // A control that is switched off under the pointer hears no more of it.
  if (!IsEnabled()) SetHovered(false);
  if (state != ControlState::kHidden) UpdateLook();
}

void CTextControl::OnPointerMove(const PointerEvent& event) {
  if (!IsEnabled() || IsHovered()) return;
  Base::OnPointerMove(event);
  UpdateLook();
}

void CTextControl::OnPointerLeave(const PointerEvent& event) {
  if (!IsEnabled()) return;
  Base::OnPointerLeave(event);
  UpdateLook();
}

void CTextControl::OnFocusIn() {
  Base::OnFocusIn();
  UpdateLook();
}

void CTextControl::OnFocusOut() {
  Base::OnFocusOut();
  UpdateLook();
}

// A view that sizes itself ends where its content view ends. If a margin pushed the content view
// beyond that, the two would enlarge each other for ever.

void CTextControl::OnWidthChanged() {
  const CView& view = GetView();
  CView& content = GetContentView();
  const bool automatic = view.GetAutoWidth() || view.GetAutoSize();
  content.SetWidth(view.GetWidth() - (automatic ? content.GetX() : 2 * Frame().padding_x));
  if (!label_.GetView().GetAutoWidth()) label_.GetView().SetWidth(content.GetWidth());
}

void CTextControl::OnHeightChanged() {
  const CView& view = GetView();
  CView& content = GetContentView();
  const bool automatic = view.GetAutoHeight() || view.GetAutoSize();
  content.SetHeight(view.GetHeight() - (automatic ? content.GetY() : 2 * Frame().padding_y));
  if (!label_.GetView().GetAutoHeight()) label_.GetView().SetHeight(content.GetHeight());
}

void CTextControl::ShowTextColor(Look look) {
  if (const gfx::Color color = Style().text_color[look]) label_.GetView().SetForeColor(color);
}

void CTextControl::ShowBackColor(Look look) {
  const gfx::Color color = Style().back_color[look];
  if (color == GetView().GetBackColor()) return;
  if (color != 0 || look == Look::kNormal) GetView().SetBackColor(color);
}

int CTextControl::WidthAroundLabel() const {
  return label_.GetView().GetWidth() + 2 * GetContentView().GetX();
}

int CTextControl::HeightAroundLabel() const {
  return label_.GetView().GetHeight() + 2 * GetContentView().GetY();
}

void CTextControl::FitToLabel() {
  if (label_.GetView().GetAutoHeight()) GetView().SetHeight(HeightAroundLabel());
  if (label_.GetView().GetAutoWidth()) GetView().SetWidth(WidthAroundLabel());
}

}  // namespace toolkit
