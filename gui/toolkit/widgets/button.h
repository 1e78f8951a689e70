// The push button. PropTextId0 to PropTextId4 name its icons: normal, focused, hover, hover with
// focus, and disabled.
//
// Events: kActivated (no data), kFocusGained (1), kFocusLost (0); with PropToggleMode also
// kPointerEntered, and kPointerLeft whenever a tooltip for the button should go.

#pragma once

#include "gui/toolkit/widgets/button_base.h"

namespace toolkit {

class CButton : public CButtonBase {
 public:
  using Base = CButtonBase;

  using CButtonBase::CButtonBase;

  void SetHoverImage(const ImageSource& image) { Style().image.hover = image; }
  void SetFocusImage(const ImageSource& image) { Style().image.focused = image; }

  void ApplyProperties(PropertyList properties) override;
  void Activate() override;

  void OnClick(const PointerEvent& event) override;
  void OnFocusIn() override;
  void OnFocusOut() override;

 private:
  void OnHoverChanged(const PointerEvent& event) override;
  const ImageSource& IconFor(Look look) const override;
  void ShowOnlySelected() override;

  bool activate_on_focus_ = false;  // In place of a click.
  bool activate_without_focus_ = false;
  bool report_hover_ = false;
};

}  // namespace toolkit
