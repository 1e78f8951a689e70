// A row or column of controls that stays folded away until the pointer touches its top right
// corner, and slides out again when the pointer leaves it to the left. It then hides its own view;
// the page shows it again when the corner is to work once more.

#pragma once

#include <optional>

#include "gui/toolkit/layouts/linear_layout.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CDrawerContainer : public CControl {
 public:
  using Base = CControl;

  explicit CDrawerContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &drawer_content_; }

  // From the start of the slide in to the start of the slide out.
  bool IsOpen() const { return open_; }

  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  bool OnKey(ACTION_CODE action) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  void OnNotify(NotifyCode code) override;

 private:
  void StartSlide(bool open);
  void OnSlideStep(double fraction);
  void OnSlideFinished();

  CView& drawer_content_;
  CLinearLayout& layout_;
  CAnimation slide_;
  gfx::Point home_;
  bool home_known_ = false;
  bool open_ = false;
};

}  // namespace toolkit
