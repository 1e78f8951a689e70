// What the two controls that take typed text have in common: limits on its length, and the floating
// input panel that a click opens.

#pragma once

#include <cstddef>
#include <optional>

#include "gui/toolkit/values/number_range.h"
#include "gui/toolkit/widgets/text_control.h"

namespace toolkit {

class CTextField : public CTextControl {
 public:
  using Base = CTextControl;

  explicit CTextField(CView& parent);

  // Here PropTextAlign places the text vertically.
  void ApplyProperties(PropertyList properties) override;

  // Closes the input panel, unless the press was on it.
  void OnReleaseElsewhere(const PointerEvent& event) override;

 protected:
  // Each is empty when the field holds another kind of value.
  std::optional<NumberRange> GetNumberRange() const;
  const TextLimits* GetTextLimits() const;

  // How many characters can be typed.
  size_t MaxLength() const;
  std::u16string FormatValue(const Value& value) const;
};

}  // namespace toolkit
