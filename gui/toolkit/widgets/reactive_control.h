// A control whose look follows its state, the pointer and the focus: it calls UpdateLook whenever
// one of them changes.

#pragma once

#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CReactiveControl : public CControl {
 public:
  using Base = CControl;

  using CControl::CControl;

  void SetState(ControlState state) override;

  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 protected:
  // The pointer has come onto the enabled control, or left it, and the look has changed.
  virtual void OnHoverChanged(const PointerEvent& /*event*/) {}

  // Like GetLook, but a greyed control looks disabled.
  Look GetShownLook() const { return IsGreyed() ? Look::kDisabled : GetLook(); }
  // Lets the row or bar around the control light up with it.
  void PassHoverToParent(const PointerEvent& event) const;
};

}  // namespace toolkit
