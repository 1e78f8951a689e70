#include "gui/toolkit/text/tool_tip.h"

#include <algorithm>

#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/theme.h"

namespace toolkit {
namespace {

constexpr int kInitialSize = 100;
constexpr int kPadding = 3;
constexpr int kTextWidth = 300;
constexpr int kFontSize = 12;
constexpr int kBelowPointer = 32;
constexpr gfx::Point kRoomNeeded{115, 57};

}  // namespace

CToolTip::CToolTip(CView& parent) : CViewHandler{parent} {
  CView& bubble = GetView();
  bubble.SetVisible(false);
  bubble.SetBackColor(theme::kTooltip);
  bubble.SetSize(kInitialSize, kInitialSize);

  label_ = &bubble.Add<CTextLabel>();
  label_->SetFontSize(ScaleY(kFontSize));
  CView& text = label_->GetView();
  text.SetForeColor(theme::kTooltipText);
  text.SetPosition(kPadding, kPadding);
  text.SetWidth(kTextWidth);
  text.SetAutoHeight(true);
}

void CToolTip::SetText(std::u16string_view text) {
  label_->SetText(text);
  const CView& inside = label_->GetView();
  GetView().SetSize(inside.GetWidth() + 2 * kPadding, inside.GetHeight() + 2 * kPadding);
}

void CToolTip::ShowAtPointer(std::u16string_view text, int width) {
  const CDesktop& desktop = CDesktop::GetInstance();
  const gfx::Point pointer = CApplication::GetInstance().GetPointerPosition();
  if (pointer.x + kRoomNeeded.x >= desktop.GetScreenWidth() ||
      pointer.y + kRoomNeeded.y >= desktop.GetScreenHeight()) {
    return;
  }
  CView& bubble = GetView();
  bubble.SetWidth(width);
  SetText(text);
  bubble.SetPosition(std::min(pointer.x, desktop.GetScreenWidth() - width),
                     pointer.y + kBelowPointer);
  bubble.SetVisible(true);
  bubble.BringToFront();
  desktop.GetCursorView().BringToFront();
}

void CToolTip::OnWidthChanged() {
  if (label_) label_->GetView().SetWidth(GetView().GetWidth() - 2 * kPadding);
}

}  // namespace toolkit
