// A panel whose children wrap into rows and can be dragged into a new order.

#pragma once

#include "gui/toolkit/layouts/flow_layout.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CFlowContainer : public CControl {
 public:
  using Base = CControl;

  explicit CFlowContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &flow_content_; }

  void OnLeftUp(const PointerEvent& event) override;
  // Walks along the focus chain, without wrapping.
  bool OnKey(ACTION_CODE action) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  CView& flow_content_;
  CFlowLayout& layout_;
};

}  // namespace toolkit
