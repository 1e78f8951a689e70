// A panel that packs its children into a grid, can grow with them, and lights up while one of them
// is focused or under the pointer. It does not scroll; it is the row of a list that does.

#pragma once

#include "gui/toolkit/layouts/grid_layout.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CScrollContainer : public CControl {
 public:
  using Base = CControl;

  explicit CScrollContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &grid_content_; }

  bool OnKey(ACTION_CODE /*action*/) override { return false; }
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  // Reports kNotice when the focus enters and when it leaves.
  void OnNotify(NotifyCode code) override;

 private:
  bool CyclesOn(NotifyCode command) const;
  // With the focus image if there is one, else with `color` unless that is 0.
  void ShowHighlight(gfx::Color color);
  void HideHighlight();

  CView& highlight_;
  CView& grid_content_;
  CGridLayout& layout_;
};

}  // namespace toolkit
