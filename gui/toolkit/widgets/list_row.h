// One row of a list box: a label, as high as its text, that tells its owner when it is activated.

#pragma once

#include <cstdint>
#include <functional>

#include "gui/toolkit/widgets/label.h"

namespace toolkit {

class CListRow : public CLabel {
 public:
  using Base = CLabel;
  using Owner = std::function<void(uint32_t row_index)>;

  CListRow(CView& parent, int width);

  void SetOwner(Owner owner, uint32_t row_index);
  // Hears of the left button going down on the row, before it is passed on.
  void SetPressListener(Owner listener) { press_listener_ = std::move(listener); }
  // The look of the focus, for a row whose list holds the real one.
  void SetHighlighted(bool highlighted);
  // Wraps the text to the new width, leaving `indent` pixels free on its left.
  void SetRowWidth(int width, int indent);

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return nullptr; }
  void Activate() override;

  void OnClick(const PointerEvent& event) override;
  void OnLeftDown(const PointerEvent& event) override;

 private:
  Owner owner_;
  Owner press_listener_;
  uint32_t row_index_ = 0;
};

}  // namespace toolkit
