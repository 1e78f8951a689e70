/*
 * Shows display data as text and fits the control to it. ShowText first gives the text to the
 * label and then reads the label's size, as the control's height and width derive from it.
 * ApplyProperties passes the view's automatic sizing on to the label, where ShowText looks it up,
 * and then shows the present text again under the new settings.
 */
#include "gui/toolkit/widgets/label.h"

#include <utility>

#include "gui/toolkit/text/value_text.h"

namespace toolkit {
namespace {

constexpr int kInitialWidth = 300;

}  // namespace

CLabel::CLabel(CView& parent) : CTextControl{parent} {
  GetLabel().SetVAlign(TextAlign::kStart);
  GetLabel().GetView().SetAutoHeight(true);
  GetLabel().GetView().SetWidth(kInitialWidth);
}

void CLabel::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  CTextLabel& label = GetLabel();
  for (const auto& [id, value] : properties) {
    switch (id) {
      case PropTextAlign: label.SetHAlign(value.As<TextAlign>()); break;
      case PropTextVAlign: label.SetVAlign(value.As<TextAlign>()); break;
      case PropLineHeight: line_height_ = value.Int(); break;
      default: break;
    }
  }

  const CView& view = GetView();
  // A colour of 0 means that none was given, so the view's present one becomes the normal one. In
  // another look the view may be showing that look's colour, which must not be taken over.
  if (Style().back_color.normal == 0 && GetLook() == Look::kNormal) {
    Style().back_color.normal = view.GetBackColor();
  }
  label.GetView().SetAutoHeight(view.GetAutoHeight());
  label.GetView().SetAutoWidth(view.GetAutoWidth());
  // A fixed height replaces PropLineHeight, so ShowText sets the control to the height it already
  // has.
  if (!view.GetAutoHeight()) line_height_ = view.GetHeight();
  OnHeightChanged();
  UpdateLook();
  RefreshText();
}

void CLabel::SetDisplayData(Value data) {
  Base::SetDisplayData(std::move(data));
  if (GetDisplayData().IsEmpty()) {
    // Copied, because the label's text is about to be replaced while ShowText still reads its
    // argument.
    ShowText(std::u16string{GetLabel().GetText()});
  } else {
    ShowText(ValueToText(GetDisplayData(), GetValueType()).value_or(u""));
  }
}

void CLabel::RefreshText() {
  if (!GetLabel().GetText().empty()) ShowText(std::u16string{GetLabel().GetText()});
}

void CLabel::ShowText(std::u16string_view text) {
  CView& view = GetView();
  const CView& label_view = GetLabel().GetView();
  GetLabel().SetText(text);

  if (label_view.GetAutoHeight()) {
    // With a line height of 30, a label 20 high gives 30, and one 45 high gives the height around
    // the label. Without text the control shrinks to 0.
    const int height = label_view.GetHeight() > line_height_ ? HeightAroundLabel() : line_height_;
    view.SetHeight(text.empty() ? 0 : height);
  } else if (!text.empty() && line_height_ != 0) {
    view.SetHeight(line_height_);
  }
  if (label_view.GetAutoWidth()) view.SetWidth(text.empty() ? 0 : WidthAroundLabel());
}

void CLabel::UpdateLook() {
  ShowTextColor(GetLook());
  ShowBackColor(GetLook());
}

void CLabel::OnClick(const PointerEvent& /*event*/) {
  // A disabled label neither changes its look nor reports the click.
  if (!IsEnabled()) return;
  UpdateLook();
  ReportEvent(EventCode::kLabelClicked);
}

}  // namespace toolkit
