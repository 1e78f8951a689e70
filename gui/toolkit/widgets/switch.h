// The two-position switch: on is to the left. It only asks for the other position, and moves when
// its page gives it new display data.
//
// Events: kActivated with the value asked for (0 or 1), kPointerEntered, kPointerLeft.

#pragma once

#include <cstdint>

#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/push_control.h"

namespace toolkit {

enum class SwitchStyle : uint8_t { kNoLabels = 0, kOnOff = 1, kPwmDc = 2 };

class CSwitch : public CPushControl {
 public:
  using Base = CPushControl;

  template <class T>
  struct PerPosition {
    T on;
    T off;
  };

  explicit CSwitch(CView& parent);

  bool IsOn() const { return on_; }

  void ApplyProperties(PropertyList properties) override;
  void SetDisplayData(Value data) override;
  CView* GetChildHost() override { return &face_; }
  void Activate() override;
  void UpdateLook() override;

  // Only a click on the half of the other position counts.
  void OnClick(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void OnHoverChanged(const PointerEvent& /*event*/) override { ReportHover(IsHovered()); }
  void ShowLabels();
  void ArrangeFace();

  CView& face_;
  CTextLabel& left_label_;
  CTextLabel& right_label_;
  PerLook<PerPosition<ImageSource>> pictures_;
  SwitchStyle style_ = SwitchStyle::kOnOff;
  bool on_ = false;
};

}  // namespace toolkit
