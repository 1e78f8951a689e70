// The top of the view tree: the root view and, in it, the desktop view under which every page
// hangs, the tooltip and the mouse cursor.

#pragma once

#include "gui/toolkit/base/ref.h"
#include "gui/toolkit/views/view.h"
#include "platform/base/status.h"
#include "platform/uefi/protocols/graphics_output.h"

namespace toolkit {

class CToolTip;

class CDesktop {
 public:
  static CDesktop& GetInstance();

  // Builds an empty desktop for the current mode of `output`, in place of an earlier one, and
  // connects the layout scale, screen buffer, compositor and pointer dispatcher to it.
  EFI_STATUS Open(EFI_GRAPHICS_OUTPUT_PROTOCOL& output);
  // Destroys every view and frees the back buffer. The screen keeps its picture.
  void Close();
  bool IsOpen() const { return static_cast<bool>(root_view_); }

  // These four need an open desktop.
  CView& GetRootView() const { return *root_view_; }
  CView& GetView() const { return *desktop_view_; }
  CView& GetCursorView() const { return *cursor_view_; }
  CToolTip& GetToolTip() const { return *tooltip_; }

  int GetScreenWidth() const { return root_view_ ? root_view_->GetWidth() : 0; }
  int GetScreenHeight() const { return root_view_ ? root_view_->GetHeight() : 0; }

 private:
  Ref<CView> root_view_;
  // Parts of the root view.
  CView* desktop_view_ = nullptr;
  CView* cursor_view_ = nullptr;
  CToolTip* tooltip_ = nullptr;
};

}  // namespace toolkit
