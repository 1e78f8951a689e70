#include "gui/toolkit/runtime/compositor.h"

#include <utility>

#include "gui/toolkit/runtime/screen_buffer.h"
#include "gui/toolkit/views/view_painter.h"
#include "gui/toolkit/views/view_updater.h"
#include "platform/base/instance.h"

namespace toolkit {

CCompositor& CCompositor::GetInstance() { return Instance<CCompositor>(); }

bool CCompositor::SetRootView(CView* root) {
  if (root_view_) root_view_->ReleaseLayer();
  *this = {};
  if (!root) return true;

  auto back_buffer = gfx::Bitmap::Create(root->GetWidth(), root->GetHeight());
  auto scratch = gfx::Bitmap::Create(root->GetWidth(), root->GetHeight());
  if (!back_buffer || !scratch) return false;

  root_view_ = root;
  back_buffer_ = std::move(*back_buffer);
  scratch_ = std::move(*scratch);
  dirty_ = DirtyRegion{GetRootBounds()};
  InvalidateScreen();
  RequestUpdatePass();
  return true;
}

void CCompositor::SetCursorImage(uint16_t image) const {
  if (cursor_view_) cursor_view_->SetImageResource(kGuiResourcePackage, image);
}

void CCompositor::RenderFrame() {
  if (!root_view_) return;
  if (update_requested_) RunUpdatePass();
  if (!dirty_.IsEmpty()) RunPaintPass();
}

void CCompositor::RunUpdatePass() {
  update_requested_ = false;
  ViewUpdater updater{GetRootBounds(), scratch_};
  updater.Update(*root_view_);
  if (std::exchange(has_blur_, updater.FoundBlur()) != updater.FoundBlur()) InvalidateScreen();
}

void CCompositor::RunPaintPass() {
  // A blur spreads every change, and must start from sharp pixels.
  if (has_blur_) InvalidateScreen();

  const std::vector<gfx::Rect> areas = dirty_.Take();
  for (const gfx::Rect& area : areas) {
    ViewPainter::Paint(*root_view_, area, back_buffer_, scratch_);
  }
  CScreenBuffer::GetInstance().Flush(areas, back_buffer_);
}

}  // namespace toolkit
