#include "gui/toolkit/text/tool_tip.h"

#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/theme.h"

namespace toolkit {
namespace {

constexpr int kInitialSize = 100;
constexpr int kPadding = 3;
constexpr int kTextWidth = 300;
constexpr int kFontSize = 12;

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

void CToolTip::OnWidthChanged() {
  if (label_) label_->GetView().SetWidth(GetView().GetWidth() - 2 * kPadding);
}

}  // namespace toolkit
