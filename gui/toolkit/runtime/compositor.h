// Brings the view tree to the screen. Views only record what changed; once per loop turn the
// compositor lets them draw, composes the dirty rectangles in its back buffer and flushes them.

#pragma once

#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/runtime/dirty_region.h"
#include "gui/toolkit/views/view.h"
#include "platform/gfx/bitmap.h"

namespace toolkit {

class CCompositor {
 public:
  static CCompositor& GetInstance();

  // Makes a back buffer of the root's size; false when memory is short. Null releases the buffers.
  bool SetRootView(CView* root);
  CView* GetRootView() const { return root_view_; }
  gfx::Rect GetRootBounds() const { return back_buffer_.Bounds(); }

  // Moved by the application at every pointer report.
  CView* GetCursorView() const { return cursor_view_; }
  void SetCursorView(CView* view) { cursor_view_ = view; }
  // An id in kGuiResourcePackage.
  void SetCursorImage(uint16_t image) const;
  CView* GetTooltipView() const { return tooltip_view_; }
  void SetTooltipView(CView* view) { tooltip_view_ = view; }
  // Gets the keys while nothing has the focus.
  CView* GetCurrentPageView() const { return current_page_view_; }
  void SetCurrentPageView(CView* view) { current_page_view_ = view; }

  // What was last sent to the screen.
  const gfx::Bitmap& GetBackBuffer() const { return back_buffer_; }

  // Asks for an update pass, in which views draw, appear and disappear.
  void RequestUpdatePass() { update_requested_ = true; }
  // Asks for `area`, in screen coordinates, to be composed and flushed again.
  void Invalidate(const gfx::Rect& area) { dirty_.Add(area); }
  void InvalidateScreen() { Invalidate(GetRootBounds()); }

  // Runs the update pass and the paint pass, each only if it was asked for.
  void RenderFrame();

 private:
  void RunUpdatePass();
  void RunPaintPass();

  Weak<CView> root_view_;
  Weak<CView> cursor_view_;
  Weak<CView> tooltip_view_;
  Weak<CView> current_page_view_;
  gfx::Bitmap back_buffer_;
  // Where views draw before their pixels are cut to size. Transparent between uses.
  gfx::Bitmap scratch_;
  DirtyRegion dirty_;
  bool update_requested_ = false;
  bool has_blur_ = false;
};

}  // namespace toolkit
