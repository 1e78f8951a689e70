// A row of a list that the user edits. While the pointer is on the row it shows an action icon
// (PropItemIcon0, PropItemIcon1) at its right edge. PropTextId0 to PropTextId3 name the row's own
// icons: normal, focused, hover and disabled.
//
// Events: kActivated with kItemAction or kItemOpened. Enter and other clicks do nothing.

#pragma once

#include <cstdint>

#include "gui/toolkit/widgets/button_base.h"

namespace toolkit {

inline constexpr uint32_t kItemAction = 0;  // Delete, or a click on the action icon.
inline constexpr uint32_t kItemOpened = 3;  // F4, or the third button on the rest of the row.

class CItemButton : public CButtonBase {
 public:
  using Base = CButtonBase;

  explicit CItemButton(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  void Activate() override;
  void UpdateLook() override;

  void OnClick(const PointerEvent& event) override;
  void OnThirdButton(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  bool OnKey(ACTION_CODE action) override;

 private:
  void OnHoverChanged(const PointerEvent& event) override;
  const ImageSource& IconFor(Look look) const override;
  void ShowOnlySelected() override;

  bool InActionZone(const PointerEvent& event) const;
  bool OnActionIcon(const PointerEvent& event) const;

  CView& action_icon_;
  uint16_t action_image_ = 0;
  uint16_t action_hover_image_ = 0;
  bool action_hover_ = false;
};

}  // namespace toolkit
