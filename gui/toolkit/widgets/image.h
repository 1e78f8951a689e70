// A still picture, with another one over it while the pointer is there. Clicks go to the parent.

#pragma once

#include "gui/toolkit/widgets/image_layers.h"
#include "gui/toolkit/widgets/reactive_control.h"

namespace toolkit {

class CImage : public CReactiveControl {
 public:
  using Base = CReactiveControl;

  explicit CImage(CView& parent) : CReactiveControl{parent}, layers_{GetContentView()} {}

  // Replaces the normal picture with another of the same package.
  void SetImageId(uint16_t id);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &layers_.base; }
  void UpdateLook() override;

  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  ImageLayers layers_;
};

}  // namespace toolkit
