// A row of a tree in a vertical list: a header with a title, an icon that expands it and an action
// icon, followed by its indented child rows. Enter and a click on the action report kActivated.

#pragma once

#include <cstdint>

#include "gui/toolkit/containers/navigation.h"
#include "gui/toolkit/layouts/indent_layout.h"
#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/widgets/control.h"

namespace toolkit {

class CTreeNodeContainer : public CControl {
 public:
  using Base = CControl;

  explicit CTreeNodeContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  // The title.
  void SetDisplayData(Value data) override;
  // Also collapses the node. One inside another waits for that one to expand, and a node that is
  // not in the normal state is never shown.
  void SetState(ControlState state) override;
  CView* GetChildHost() override { return &children_area_; }

  bool IsExpanded() const { return expanded_; }
  void Expand() { SetExpanded(true); }
  void Collapse() { SetExpanded(false); }

  void Activate() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnClick(const PointerEvent& event) override;
  void OnThirdButton(const PointerEvent& /*event*/) override {}
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerLeave(const PointerEvent& event) override;
  bool OnKey(ACTION_CODE action) override;
  void OnFocusIn() override;
  void OnFocusOut() override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;
  void OnNotify(NotifyCode code) override;

 private:
  // Ids in the package of the control's image.
  struct Icons {
    uint16_t expanded = 0;
    uint16_t collapsed = 0;
    uint16_t action = 0;
    uint16_t action_hover = 0;
  };

  void SetExpanded(bool expanded);
  void OnExpandCommand(bool expand);
  void DrawIcons(gfx::Canvas& canvas) const;
  void TurnPage(Direction direction);

  // The first node that counts as a row, from `start` on through its siblings.
  static CTreeNodeContainer* FindRow(CView* start, Direction direction);
  bool ShowsChildren() const { return expandable_ && expanded_; }
  CTreeNodeContainer* PreviousRow() const;
  CTreeNodeContainer* NextRow() const;
  CTreeNodeContainer* AdjacentRow(Direction direction) const;

  CView& children_area_;
  CTextLabel& title_;
  CIndentLayout& layout_;
  Icons icons_;
  bool expandable_ = false;
  bool expanded_ = false;
  bool action_hover_ = false;
};

}  // namespace toolkit
