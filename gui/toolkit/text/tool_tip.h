// The desktop's help bubble: a white box of fixed width that is as high as its text needs.

#pragma once

#include <string_view>

#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

class CTextLabel;

// Hidden at first; whoever sets the text also places and shows the view.
class CToolTip : public CViewHandler {
 public:
  using Base = CViewHandler;

  explicit CToolTip(CView& parent);

  void SetText(std::u16string_view text);
  // Shows the text below the pointer, unless that is too near the right or bottom of the screen.
  void ShowAtPointer(std::u16string_view text, int width);
  void Hide() { GetView().SetVisible(false); }

  void OnWidthChanged() override;

 private:
  CTextLabel* label_ = nullptr;
};

}  // namespace toolkit
