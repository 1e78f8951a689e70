// A bar that is filled as far as its value's share of a maximum. The maximum is that of the
// control's NumberLimits, or 100.

#pragma once

#include <cstdint>

#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CProgressBar : public CControl {
 public:
  using Base = CControl;

  explicit CProgressBar(CView& parent);

  // A maximum of 0 counts as 100.
  void SetProgress(uint32_t value, uint64_t maximum);

  void SetDisplayData(Value data) override;
  void SetState(ControlState state) override;

  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void ShowFill();

  CView& fill_;
  int percent_ = 0;
};

}  // namespace toolkit
