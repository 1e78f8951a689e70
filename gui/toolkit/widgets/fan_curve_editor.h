// The graph on which a fan's curve is shaped. Its page adds five widgets to the child host, from
// left to right, as the points. In the manual profile the three inner ones can be dragged; the
// outer two stay hidden and only bound them. The other profiles are just drawn.
//
// Events: kActivated (no data) when the pointer's button is released.

#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "gui/toolkit/widgets/control.h"
#include "gui/toolkit/widgets/curve_table.h"

namespace toolkit {

class CFanCurveEditor : public CControl {
 public:
  using Base = CControl;

  explicit CFanCurveEditor(CView& parent);

  // The table's manual curve is the saved one, to which RevertPoints returns.
  const CurveTable& GetCurveTable() const { return table_; }
  // Also takes the step flag. Moves no point.
  void SetCurveTable(const CurveTable& table);

  int GetProfileMode() const { return profile_; }
  void SetProfileMode(int profile);
  // Locks the points of the manual profile, or frees them again.
  void SetEditingEnabled(bool enabled);

  // See CurveTable::step. A change counts as an edit.
  bool GetStepFlag() const { return step_; }
  void SetStepFlag(bool step);

  Curve GetPoints() const;
  void SetPoints(const Curve& curve);
  // Whether there was an edit since the last commit or revert.
  bool IsModified() const { return modified_; }
  // Makes the points and the step flag the saved ones.
  void CommitPoints();
  // Goes back to the saved ones; only in the manual profile.
  void RevertPoints();

  void ApplyProperties(PropertyList properties) override;
  CView* GetChildHost() override { return &plot_; }

  void Draw(gfx::Canvas& canvas) override;
  void OnLeftUp(const PointerEvent& event) override;
  bool OnKey(ACTION_CODE /*action*/) override { return false; }
  void OnNotify(NotifyCode code) override { GetView().NotifyAncestors(code); }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  class CPointLayout;

  bool IsManual() const { return profile_ == CurveTable::kManualProfile; }
  void AdoptPoint(CWidget& point);
  void OnPointMoved(size_t index);
  void ConstrainDraggedPoint();
  static void ShowPointTooltip(const CView& point);

  CView& plot_;
  std::vector<Weak<CWidget>> points_;
  CurveTable table_;
  gfx::Point margin_;
  int profile_ = CurveTable::kManualProfile;
  bool step_ = false;
  bool modified_ = false;

  std::optional<size_t> dragged_;
  // Where the rules last left the points. Moves that they made do not set them off again.
  Curve constrained_ = {};
};

}  // namespace toolkit
