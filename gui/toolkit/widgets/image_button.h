// A clickable picture with two sets of pictures, between which its page switches; a check box, for
// one. The four picture ids, all of the normal package, mean:
//
//   PropImageId             the first set at rest
//   PropFocusImageId        the first set with the focus or the pointer; laid over the second set
//                           to show the focus there
//   PropHoverImageId        the second set at rest
//   PropHoverFocusImageId   the second set under the pointer
//
// Events: kActivated (no data).

#pragma once

#include "gui/toolkit/widgets/image_layers.h"
#include "gui/toolkit/widgets/push_control.h"

namespace toolkit {

class CImageButton : public CPushControl {
 public:
  using Base = CPushControl;

  explicit CImageButton(CView& parent) : CPushControl{parent}, layers_{GetContentView()} {}

  bool IsAlternate() const { return alternate_; }
  void SetAlternate(bool alternate);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &layers_.base; }
  void UpdateLook() override;

  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  ImageLayers layers_;
  bool alternate_ = false;
};

}  // namespace toolkit
