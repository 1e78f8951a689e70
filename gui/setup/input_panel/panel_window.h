// The window in which the input panel's picture is shown: a band to drag it by, and a thin border.
#pragma once

#include <functional>
#include <memory>

#include "gui/toolkit/widgets/control.h"

namespace setup {

class CInputPanelWindow : public toolkit::CControl {
 public:
  using Base = toolkit::CControl;
  // Told where on the screen the picture has come to lie.
  using MoveListener = std::function<void(gfx::Point corner)>;

  CInputPanelWindow(toolkit::CView& parent, MoveListener on_moved);

  bool IsPressed() const { return pressed_; }
  bool IsBeingDragged() const { return GetPressBehavior() == toolkit::PressBehavior::kDrag; }

  // Shows `picture` on the area `panel` of the screen, with the frame around it.
  void Refresh(const gfx::Rect& panel, std::shared_ptr<const gfx::Bitmap> picture);

  void Draw(gfx::Canvas& canvas) override;
  void OnLeftDown(const toolkit::PointerEvent& event) override;
  void OnLeftUp(const toolkit::PointerEvent& event) override;

 private:
  toolkit::CView& picture_view_;
  MoveListener on_moved_;
  int title_height_;
  bool pressed_ = false;
};

}  // namespace setup
