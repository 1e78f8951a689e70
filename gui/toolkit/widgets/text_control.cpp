#include "gui/toolkit/widgets/text_control.h"

#include "gui/toolkit/runtime/layout_scale.h"

namespace toolkit {

CTextControl::CTextControl(CView& parent)
    : CReactiveControl{parent}, label_{GetContentView().Add<CTextLabel>()} {
  label_.SetFontSize(ScaleY(kDefaultFontSize));
  label_.GetView().SetForeColor(Style().text_color.normal);
}

void CTextControl::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  if (Style().font_guid) label_.SetFontGuid(Style().font_guid);
  if (Style().font_size != 0) label_.SetFontSize(Style().font_size);
}

bool CTextControl::PlaceLabel(PropertyId id, const PropertyValue& value) {
  switch (id) {
    case PropTextAlign: label_.SetVAlign(value.As<TextAlign>()); return true;
    case PropTextIndent: label_.GetView().SetX(value.Int()); return true;
    case PropTextInset: label_.SetRightInset(value.Int()); return true;
    default: return false;
  }
}

void CTextControl::OnWidthChanged() {
  Base::OnWidthChanged();
  if (!label_.GetView().GetAutoWidth()) label_.GetView().SetWidth(GetContentView().GetWidth());
}

void CTextControl::OnHeightChanged() {
  Base::OnHeightChanged();
  if (!label_.GetView().GetAutoHeight()) label_.GetView().SetHeight(GetContentView().GetHeight());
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
