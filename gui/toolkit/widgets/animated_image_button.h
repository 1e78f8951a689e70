// A clickable picture that changes with a short transition:
//
//   button.SetTransitionMode(TransitionMode::kGrow);
//   button.SetImageId(next);
//   button.StartTransition();
//
// Events: kActivated (no data) for a click, also when the view is not focusable.

#pragma once

#include <cstdint>

#include "gui/toolkit/animation/animation.h"
#include "gui/toolkit/widgets/image_layers.h"
#include "gui/toolkit/widgets/reactive_control.h"

namespace toolkit {

enum class TransitionMode : uint8_t {
  kSlide,  // The new picture comes in from the right while the old one fades.
  kGrow,   // The new picture widens from nothing.
};

class CAnimatedImageButton : public CReactiveControl {
 public:
  using Base = CReactiveControl;

  explicit CAnimatedImageButton(CView& parent);

  void SetTransitionMode(TransitionMode mode) { transition_mode_ = mode; }
  // Shows the picture at once.
  void SetImageId(uint16_t id);
  // Completes a running transition first.
  void StartTransition();

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &GetView(); }
  void UpdateLook() override;

  void OnClick(const PointerEvent& event) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  void StepTransition(double progress);
  void FinishTransition();

  ImageLayers layers_;
  ImageSource previous_picture_;
  TransitionMode transition_mode_ = TransitionMode::kSlide;
  CAnimation transition_;
};

}  // namespace toolkit
