// The text control of the pages. It shows its display data as text, takes the text's size when its
// view is to size itself, and reports a click as kLabelClicked.

#pragma once

#include "gui/toolkit/widgets/text_control.h"

namespace toolkit {

class CLabel : public CTextControl {
 public:
  using Base = CTextControl;

  explicit CLabel(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  // The value type says how the data becomes text. Empty data keeps the text that is shown.
  void SetDisplayData(Value data) override;
  void UpdateLook() override;

  void OnClick(const PointerEvent& event) override;

 protected:
  // Breaks the text into lines again and sizes the control to it.
  void RefreshText();

 private:
  void ShowText(std::u16string_view text);

  int line_height_ = 0;  // The least height of a control that has text.
};

}  // namespace toolkit
