// A control that a click or Enter activates.

#pragma once

#include "gui/toolkit/widgets/reactive_control.h"

namespace toolkit {

// The data of kPointerEntered and kPointerLeft.
inline constexpr uint32_t kPointerIsInside = 0;
inline constexpr uint32_t kPointerIsOutside = 1;

class CPushControl : public CReactiveControl {
 public:
  using Base = CReactiveControl;

  using CReactiveControl::CReactiveControl;

  // Reports kActivated, without data.
  void Activate() override;

  void OnClick(const PointerEvent& event) override;
  bool OnKey(ACTION_CODE action) override;

 protected:
  // Reports the event if CanReport.
  void Report(EventCode code, Value data = {});
  // Reports kPointerEntered or kPointerLeft.
  void ReportHover(bool hovered);
};

}  // namespace toolkit
