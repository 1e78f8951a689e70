// A scrolling row or column whose items the user can drag into a new order. Each release reports
// kActivated with the ids of the items in that order.

#pragma once

#include "gui/toolkit/containers/list_container.h"
#include "gui/toolkit/layouts/snap_layout.h"

namespace toolkit {

class CSnapListContainer : public CListContainer {
 public:
  using Base = CListContainer;

  explicit CSnapListContainer(CView& parent);

  void ApplyProperties(PropertyList properties) override;
  // A list of ids, which the present items take in order.
  void SetDisplayData(Value data) override;
  void ResetScroll();

  void OnLeftUp(const PointerEvent& event) override;
  bool OnKey(ACTION_CODE action) override;
  void OnWidthChanged() override { UpdateSizes(); }
  void OnHeightChanged() override { UpdateSizes(); }
  void OnNotify(NotifyCode code) override;

 private:
  void UpdateSizes();
  bool UsesCommand(NotifyCode code) const;

  CSnapLayout& layout_;
};

}  // namespace toolkit
