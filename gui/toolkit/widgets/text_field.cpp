#include "gui/toolkit/widgets/text_field.h"

#include "gui/toolkit/runtime/host.h"
#include "gui/toolkit/text/value_text.h"

namespace toolkit {

CTextField::CTextField(CView& parent) : CTextControl{parent} {
  GetLabel().SetVAlign(TextAlign::kStart);
  Style().text_color.disabled = theme::kTextDisabled;
}

void CTextField::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) PlaceLabel(id, value);
  if (Style().back_color.normal == 0 && GetLook() == Look::kNormal) {
    Style().back_color.normal = GetView().GetBackColor();
  }
  // A margin and an indent move the label; the same room stays free on its right.
  GetLabel().SetRightInset(2 * (GetView().GetHMargin() + GetLabel().GetView().GetX()));
  UpdateLook();
}

void CTextField::OnReleaseElsewhere(const PointerEvent& /*event*/) {
  if (IsEnabled() && !GetHost().IsInputPanelPressed()) GetHost().HideInputPanel();
}

std::optional<NumberRange> CTextField::GetNumberRange() const {
  return NumberRange::For(GetValue<NumberLimits>(), GetValueType());
}

const TextLimits* CTextField::GetTextLimits() const {
  const bool is_text = GetValueType() == ValueType::kText || GetValueType() == ValueType::kPassword;
  return is_text ? GetValue<TextLimits>() : nullptr;
}

size_t CTextField::MaxLength() const {
  if (const auto range = GetNumberRange()) return range->MaxLength();
  const TextLimits* limits = GetTextLimits();
  return limits ? limits->max_length : 0;
}

std::u16string CTextField::FormatValue(const Value& value) const {
  const auto range = GetNumberRange();
  return ValueToText(value, GetValueType(), range ? range->GetRadix() : Radix::kSignedDecimal)
      .value_or(u"");
}

}  // namespace toolkit
