#include "gui/toolkit/widgets/switch.h"

#include <utility>

#include "gui/toolkit/runtime/layout_scale.h"
#include "platform/hii/strings.h"
#include "resources/strings/indicators.h"

namespace toolkit {
namespace {

constexpr int kFontSize = 14;

struct LookPictures {
  Look look;
  CSwitch::PerPosition<ImageProperties> properties;
};

constexpr LookPictures kPictureProperties[] = {
    {Look::kNormal,
     {{PropSwitchOnFile, PropSwitchOnPackage, PropSwitchOnId},
      {PropSwitchOffFile, PropSwitchOffPackage, PropSwitchOffId}}},
    {Look::kDisabled,
     {{PropSwitchDisabledOnFile, PropSwitchDisabledOnPackage, PropSwitchDisabledOnId},
      {PropSwitchDisabledOffFile, PropSwitchDisabledOffPackage, PropSwitchDisabledOffId}}},
    {Look::kHover,
     {{PropSwitchHoverOnFile, PropSwitchHoverOnPackage, PropSwitchHoverOnId},
      {PropSwitchHoverOffFile, PropSwitchHoverOffPackage, PropSwitchHoverOffId}}},
    {Look::kFocused,
     {{PropSwitchFocusOnFile, PropSwitchFocusOnPackage, PropSwitchFocusOnId},
      {PropSwitchFocusOffFile, PropSwitchFocusOffPackage, PropSwitchFocusOffId}}},
    {Look::kHoverFocused,
     {{PropSwitchHoverFocusOnFile, PropSwitchHoverFocusOnPackage, PropSwitchHoverFocusOnId},
      {PropSwitchHoverFocusOffFile, PropSwitchHoverFocusOffPackage, PropSwitchHoverFocusOffId}}},
};

CTextLabel& AddLabel(CView& face) {
  auto& label = face.Add<CTextLabel>();
  label.SetFontSize(ScaleY(kFontSize));
  label.SetHAlign(TextAlign::kCenter);
  label.GetView().SetForeColor(theme::kAccent);
  return label;
}

}  // namespace

CSwitch::CSwitch(CView& parent)
    : CPushControl{parent},
      face_{GetContentView().AddView()},
      left_label_{AddLabel(face_)},
      right_label_{AddLabel(face_)} {}

void CSwitch::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const LayoutProperty& property : properties) {
    if (property.id == PropSwitchStyle) style_ = property.value.As<SwitchStyle>();
    for (const auto& [look, ids] : kPictureProperties) {
      ids.on.Store(property, pictures_[look].on);
      ids.off.Store(property, pictures_[look].off);
    }
  }
  ShowLabels();
  UpdateLook();
}

void CSwitch::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  if (GetDisplayData().IsNumber()) on_ = GetDisplayData().Number() != 0;
  ShowLabels();
  UpdateLook();
}

void CSwitch::Activate() {
  if (GetView().GetFocusable()) ReportEvent(EventCode::kActivated, !on_);
}

void CSwitch::UpdateLook() {
  const Look look = GetShownLook();
  // A look without pictures of its own must still show the right position.
  const bool has_pictures = pictures_[look].on.IsSet() && pictures_[look].off.IsSet();
  const PerPosition<ImageSource>& pictures = pictures_[has_pictures ? look : Look::kNormal];
  face_.ShowImage(on_ ? pictures.on : pictures.off);

  if (const gfx::Color color = Style().text_color[look]) {
    left_label_.GetView().SetForeColor(color);
    right_label_.GetView().SetForeColor(color);
  }
}

void CSwitch::OnClick(const PointerEvent& event) {
  const int middle = GetView().GetWidth() / 2;
  if (on_ ? event.x > middle : event.x < middle) Base::OnClick(event);
}

void CSwitch::OnWidthChanged() {
  Base::OnWidthChanged();
  ArrangeFace();
}

void CSwitch::OnHeightChanged() {
  Base::OnHeightChanged();
  ArrangeFace();
}

void CSwitch::ShowLabels() {
  left_label_.GetView().SetVisible(style_ != SwitchStyle::kNoLabels);
  right_label_.GetView().SetVisible(style_ != SwitchStyle::kNoLabels);
  const bool on_off = style_ == SwitchStyle::kOnOff;
  left_label_.SetText(GetLocalizedString(on_off ? str::SwitchOn : str::SwitchPwm));
  right_label_.SetText(GetLocalizedString(on_off ? str::SwitchOff : str::SwitchDc));
}

void CSwitch::ArrangeFace() {
  const int width = GetContentView().GetWidth();
  const int height = GetContentView().GetHeight();
  face_.SetSize(width, height);
  left_label_.GetView().SetSize(width / 2, height);
  right_label_.GetView().SetSize(width / 2, height);
  right_label_.GetView().SetX(width / 2);
}

}  // namespace toolkit
