// A scrolling row of items, such as the tabs of the setup screen.

#pragma once

#include "gui/toolkit/containers/list_container.h"
#include "gui/toolkit/layouts/linear_layout.h"

namespace toolkit {

class CHorizontalListContainer : public CListContainer {
 public:
  using Base = CListContainer;

  explicit CHorizontalListContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  bool OnKey(ACTION_CODE action) override;
  void OnNotify(NotifyCode code) override;

 private:
  bool Step(Direction direction);

  CLinearLayout& layout_;
  bool activate_on_focus_ = false;  // An item reached with the keys also gets Enter.
  bool pass_at_ends_ = false;       // In place of wrapping.
};

}  // namespace toolkit
