#include "gui/toolkit/widgets/button.h"

#include "gui/toolkit/views/keep_alive.h"

namespace toolkit {
namespace {

constexpr PerLook<size_t> kIconSlots{
    .normal = 0, .focused = 1, .disabled = 4, .hover = 2, .hover_focused = 3};

}  // namespace

void CButton::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    switch (id) {
      case PropNoClickActivate: activate_on_focus_ = value.Flag(); break;
      case PropToggleState: activate_without_focus_ = value.Flag(); break;
      case PropToggleMode: report_hover_ = value.Flag(); break;
      default: break;
    }
  }
}

void CButton::Activate() {
  const KeepAlive keep_alive{&GetView()};
  if (report_hover_) ReportHover(false);
  if (CanReport() || (activate_without_focus_ && GetId())) ReportEvent(EventCode::kActivated);
  UpdateLook();
}

void CButton::OnClick(const PointerEvent& event) {
  if (!activate_on_focus_) Base::OnClick(event);
}

void CButton::OnFocusIn() {
  Base::OnFocusIn();
  if (!activate_on_focus_) {
    Report(EventCode::kFocusGained, true);
  } else if (IsEnabled()) {
    Activate();
  }
}

void CButton::OnFocusOut() {
  SetHovered(false);
  Base::OnFocusOut();
  if (report_hover_) ReportHover(false);
  Report(EventCode::kFocusLost, false);
}

void CButton::OnHoverChanged(const PointerEvent& event) {
  PassHoverToParent(event);
  if (report_hover_) ReportHover(IsHovered());
}

const ImageSource& CButton::IconFor(Look look) const { return Style().texts[kIconSlots[look]]; }

void CButton::ShowOnlySelected() {
  if (const gfx::Color color = Style().selected_fill_color)
    GetTitle().GetView().SetForeColor(color);
}

}  // namespace toolkit
