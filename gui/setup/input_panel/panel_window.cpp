#include "gui/setup/input_panel/panel_window.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/runtime/compositor.h"
#include "platform/gfx/canvas.h"

namespace setup {
namespace {

using namespace toolkit;

constexpr int kBorder = 2;
constexpr int kInitialTitleHeight = 15;
constexpr int kPanelHeightPerTitle = 5;

constexpr int kGripWidth = 40;
constexpr int kGripLineHeight = 2;
constexpr int kGripLineOffsets[] = {-6, -1, 4};  // From the middle of the band.

}  // namespace

CInputPanelWindow::CInputPanelWindow(CView& parent, MoveListener on_moved)
    : CControl{parent},
      picture_view_{GetContentView().AddView()},
      on_moved_{std::move(on_moved)},
      title_height_{kInitialTitleHeight} {
  GetView().SetBackColor(theme::kTitle);
  GetView().SetVisible(false);
  picture_view_.SetBackColor(theme::kLightSurface);
  picture_view_.SetPointerEnabled(true);
  picture_view_.SetHasImage(true);
}

void CInputPanelWindow::Refresh(const gfx::Rect& panel,
                                std::shared_ptr<const gfx::Bitmap> picture) {
  if (panel.Height() != 0) title_height_ = panel.Height() / kPanelHeightPerTitle;
  CView& view = GetView();
  // The driver hears of a drag only when it ends.
  if (!IsBeingDragged()) view.SetPosition(panel.left - kBorder, panel.top - title_height_);
  view.SetSize(panel.Width() + 2 * kBorder, title_height_ + panel.Height() + kBorder);

  picture_view_.SetPosition(kBorder, title_height_);
  picture_view_.SetSize(panel.Width(), panel.Height());
  picture_view_.SetImage(std::move(picture));
  // It may be the same bitmap with other pixels.
  picture_view_.Invalidate();
}

void CInputPanelWindow::Draw(gfx::Canvas& canvas) {
  const int left = (GetView().GetWidth() - kGripWidth) / 2;
  for (const int offset : kGripLineOffsets) {
    canvas.FillRect(
        gfx::Rect::FromSize(left, title_height_ / 2 + offset, kGripWidth, kGripLineHeight),
        {.color = theme::kScrim});
  }
}

void CInputPanelWindow::OnLeftDown(const PointerEvent& event) {
  SetPressBehavior(event.hit == &GetView() ? PressBehavior::kDrag : PressBehavior::kPassOn);
  Base::OnLeftDown(event);
  pressed_ = true;
}

void CInputPanelWindow::OnLeftUp(const PointerEvent& event) {
  Base::OnLeftUp(event);
  pressed_ = false;
  SetPressBehavior(PressBehavior::kPassOn);

  CView& view = GetView();
  const gfx::Rect screen = CCompositor::GetInstance().GetRootBounds();
  view.SetPosition(std::max(0, std::min(view.GetX(), screen.right - view.GetWidth())),
                   std::max(0, std::min(view.GetY(), screen.bottom - view.GetHeight())));
  on_moved_(picture_view_.GetAbsPosition());
}

}  // namespace setup
