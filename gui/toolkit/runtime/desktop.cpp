#include "gui/toolkit/runtime/desktop.h"

#include <utility>

#include "gui/toolkit/input/pointer_dispatcher.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/runtime/screen_buffer.h"
#include "gui/toolkit/text/mouse_cursor.h"
#include "gui/toolkit/text/tool_tip.h"
#include "gui/toolkit/views/view_handler.h"
#include "platform/base/instance.h"

namespace toolkit {

CDesktop& CDesktop::GetInstance() { return Instance<CDesktop>(); }

EFI_STATUS CDesktop::Open(EFI_GRAPHICS_OUTPUT_PROTOCOL& output) {
  Close();
  CScreenBuffer::GetInstance().Attach(&output);
  const gfx::Rect screen = CScreenBuffer::GetInstance().Bounds();
  SetLayoutScale(screen.Width(), screen.Height());

  Ref<CView> root = CView::Create();
  root->SetSize(screen.Width(), screen.Height());
  CCompositor& compositor = CCompositor::GetInstance();
  if (!compositor.SetRootView(root.Get())) return EFI_OUT_OF_RESOURCES;
  root_view_ = std::move(root);

  desktop_view_ = &root_view_->Add<CViewHandler>().GetView();
  desktop_view_->SetSize(screen.Width(), screen.Height());
  CPointerDispatcher::GetInstance().SetRootView(desktop_view_);

  tooltip_ = &root_view_->Add<CToolTip>();
  compositor.SetTooltipView(&tooltip_->GetView());

  cursor_view_ = &root_view_->Add<CMouseCursor>().GetView();
  cursor_view_->SetPosition(screen.Width() / 2, screen.Height() / 2);
  compositor.SetCursorView(cursor_view_);
  return EFI_SUCCESS;
}

void CDesktop::Close() {
  if (!IsOpen()) return;
  CCompositor::GetInstance().SetRootView(nullptr);
  *this = {};
}

}  // namespace toolkit
