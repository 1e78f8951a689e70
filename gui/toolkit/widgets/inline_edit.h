// A text of up to nine lines that is edited in place, with a caret. It reports nothing: when it
// loses the focus the edited text becomes its display data, unless nothing is left of it.

#pragma once

#include <cstddef>
#include <string>

#include "gui/toolkit/widgets/text_field.h"

namespace toolkit {

class CInlineEdit : public CTextField {
 public:
  using Base = CTextField;

  static constexpr size_t kMaxLines = 9;

  explicit CInlineEdit(CView& parent);

  void SetDisplayData(Value data) override;
  void UpdateLook() override;

  bool OnKey(ACTION_CODE action) override;
  void OnClick(const PointerEvent& event) override;
  void OnFocusIn() override;
  void OnFocusOut() override;

 private:
  bool CanEdit() const { return !GetDisplayData().IsEmpty() && MaxLength() != 0; }
  void Insert(char16_t character);
  void MoveCaretByLine(CaretMove move);
  void PlaceCaret(gfx::Point point);
  void ShowEntry();

  std::u16string entry_;
  size_t caret_ = 0;
};

}  // namespace toolkit
