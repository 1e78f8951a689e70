// The live date, weekday and time, with a small picture button beside them (PropTextId0). It is
// laid out for 170 x 36 design units.
//
// Events: kActivated (no data).

#pragma once

#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/button.h"
#include "gui/toolkit/widgets/push_control.h"

namespace toolkit {

class CClock : public CPushControl {
 public:
  using Base = CPushControl;

  explicit CClock(CView& parent);

  const CTextLabel& GetDateLabel() const { return date_label_; }
  const CTextLabel& GetTimeLabel() const { return time_label_; }
  const CTextLabel& GetWeekdayLabel() const { return weekday_label_; }

  void ApplyProperties(PropertyList properties) override;
  void SetState(ControlState state) override;
  CView* GetChildHost() override { return &date_label_.GetView(); }
  void UpdateLook() override;

 private:
  void OnHoverChanged(const PointerEvent& event) override { PassHoverToParent(event); }
  void PlaceLabels();
  void ShowPresentTime();

  CTextLabel& time_label_;
  CTextLabel& date_label_;
  CTextLabel& weekday_label_;
  CButton& button_;
};

}  // namespace toolkit
