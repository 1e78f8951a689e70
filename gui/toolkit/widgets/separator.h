// A thin level line across the middle of the control, in its text colour.

#pragma once

#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CSeparator : public CControl {
 public:
  using Base = CControl;

  explicit CSeparator(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &line_; }

  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  CView& line_;
};

}  // namespace toolkit
