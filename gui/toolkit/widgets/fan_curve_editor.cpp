/*
 * Draws the stored curve of a profile and, in the manual one, also the curve that the point
 * widgets form. The widgets' positions are the edited curve itself: GetPoints reads them and
 * SetPoints moves them. When a dragged widget moves, its listener calls OnPointMoved, which
 * applies the rules to the whole curve and puts the points where these allow. Releasing the button
 * ends the drag and marks an edit, while CommitPoints and RevertPoints copy between the widgets
 * and the table's manual curve.
 */
#include "gui/toolkit/widgets/fan_curve_editor.h"

#include <algorithm>

#include "gui/toolkit/runtime/desktop.h"
#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/text/tool_tip.h"
#include "gui/toolkit/widgets/curve_rules.h"
#include "platform/base/format.h"
#include "platform/gfx/canvas.h"
#include "platform/hii/strings.h"
#include "resources/strings/indicators.h"

namespace toolkit {
namespace {

constexpr float kLineWidth = 2;
constexpr int kTooltipWidth = 140;

// With five points these are the indices 1 to 3.
bool IsInner(size_t index) { return index > 0 && index + 1 < kCurvePoints; }

}  // namespace

// Places nothing; it only hears of new points.
class CFanCurveEditor::CPointLayout : public CLayout {
 public:
  explicit CPointLayout(CFanCurveEditor& editor) : editor_{editor} {}

  void Layout(CView& /*view*/) override {}
  void OnChildAdded(CView& /*view*/, CView& child) override {
    if (auto* point = child.GetHandlerAs<CWidget>()) editor_.AdoptPoint(*point);
  }

 private:
  CFanCurveEditor& editor_;
};

CFanCurveEditor::CFanCurveEditor(CView& parent)
    : CControl{parent}, plot_{GetContentView().AddView()} {
  plot_.SetLayout<CPointLayout>(*this);
}

// A point's place in points_ is its place in the curve, so the widgets have to be added from left
// to right. Each starts hidden until SetProfileMode shows the inner ones, and any beyond the fifth
// is hidden and otherwise ignored.
void CFanCurveEditor::AdoptPoint(CWidget& point) {
  CView& view = point.GetView();
  view.SetVisible(false);
  if (points_.size() == kCurvePoints) return;
  view.SetPointerEnabled(true);
  view.SetExcludeFromLayout(true);
  point.SetPressBehavior(PressBehavior::kDrag);
  // The weak reference turns a change that arrives after the editor is gone into nothing. The
  // index is taken before the point is appended, so it is the point's own.
  view.AddListener(ViewChange::kXChanged | ViewChange::kYChanged,
                   [editor = Weak<CFanCurveEditor>{this}, index = points_.size()] {
                     if (editor) editor->OnPointMoved(index);
                   });
  points_.emplace_back(&point);
}

// Leaves modified_ as it is. In the manual profile, RevertPoints can then bring the points to the
// new curve.
void CFanCurveEditor::SetCurveTable(const CurveTable& table) {
  table_ = table;
  step_ = table.step;
  GetView().RequestUpdate();
}

void CFanCurveEditor::SetProfileMode(int profile) {
  profile_ = profile;
  for (size_t i = 0; i < points_.size(); ++i) {
    if (points_[i]) points_[i]->GetView().SetVisible(IsManual() && IsInner(i));
  }
  SetEditingEnabled(IsManual());
  GetView().RequestUpdate();
}

void CFanCurveEditor::SetEditingEnabled(bool enabled) {
  for (CWidget* point : points_) {
    if (point) point->SetPressBehavior(enabled ? PressBehavior::kDrag : PressBehavior::kPassOn);
  }
}

void CFanCurveEditor::SetStepFlag(bool step) {
  // Or-ed in, so that setting the same flag again does not hide an earlier edit. Switching it
  // there and back still counts as one.
  modified_ |= step != step_;
  step_ = step;
  GetView().RequestUpdate();
}

Curve CFanCurveEditor::GetPoints() const {
  Curve curve{};
  for (size_t i = 0; i < points_.size(); ++i) {
    // A point whose widget is gone, or was never added, reads as 0, 0.
    if (points_[i]) curve[i] = {points_[i]->GetView().GetX(), points_[i]->GetView().GetY()};
  }
  return curve;
}

void CFanCurveEditor::SetPoints(const Curve& curve) {
  for (size_t i = 0; i < points_.size(); ++i) {
    if (points_[i]) points_[i]->GetView().SetPosition(curve[i].x, curve[i].y);
  }
  GetView().RequestUpdate();
}

void CFanCurveEditor::CommitPoints() {
  table_.curves[CurveTable::kManualProfile] = GetPoints();
  table_.step = step_;
  if (IsManual()) modified_ = false;
  GetView().RequestUpdate();
}

void CFanCurveEditor::RevertPoints() {
  if (!IsManual()) return;
  SetPoints(table_.curves[CurveTable::kManualProfile]);
  step_ = table_.step;
  modified_ = false;
}

void CFanCurveEditor::ApplyProperties(PropertyList properties) {
  Base::ApplyProperties(properties);
  for (const auto& [id, value] : properties) {
    if (id == PropPlotMargin3) margin_.x = value.Int();
    if (id == PropPlotMargin4) margin_.y = value.Int();
    if (id == PropCurveTable && value.Record<CurveTable>())
      SetCurveTable(*value.Record<CurveTable>());
  }
}

void CFanCurveEditor::Draw(gfx::Canvas& canvas) {
  Base::Draw(canvas);
  const Curve* stored = table_.Find(profile_);
  if (points_.empty() || !stored) return;

  const CurvePlot plot{GetView().GetWidth(), GetContentView().GetHeight(), margin_};
  if (!IsManual()) {
    canvas.DrawPolyline(plot.Outline(*stored),
                        {.color = theme::kChartLine, .stroke_width = kLineWidth});
    return;
  }
  const auto draw_manual = [&](Curve curve, gfx::Color color) {
    // The hidden first point takes the place of the first inner one. The line is then level from
    // the left edge to that point or, with the step flag, stays at the bottom until it is below
    // it.
    curve[0] = curve[1];
    canvas.DrawPolyline(plot.Outline(curve, step_), {.color = color, .stroke_width = kLineWidth});
  };
  draw_manual(*stored, theme::kCurveStored);
  draw_manual(GetPoints(), theme::kCurveEdited);
}

void CFanCurveEditor::OnPointMoved(size_t index) {
  CWidget* point = points_[index];
  // Positions set by SetPoints outside a drag, and those of the outer points, are not corrected
  // and show no tooltip.
  if (!point || !IsInner(index) || !point->GetDragTracker().IsActive()) return;
  dragged_ = index;
  ConstrainDraggedPoint();
  ShowPointTooltip(point->GetView());
}

void CFanCurveEditor::ConstrainDraggedPoint() {
  Curve curve = GetPoints();
  // SetPoints below moves the views that the listeners watch. Their next call finds the points
  // equal to constrained_ and ends here, which is why that is stored before the points are moved.
  if (!dragged_ || !points_[*dragged_] || curve == constrained_) return;
  const CView& point = points_[*dragged_]->GetView();
  int& y = curve[*dragged_].y;
  // In a plot 200 high, a point 10 high keeps its y from 0 to 190. The limit of 0 is applied last
  // and so wins if the plot is lower than the point.
  y = std::max(std::min(y, plot_.GetHeight() - point.GetHeight()), 0);
  constrained_ = ConstrainDrag(curve, *dragged_, point.GetWidth());
  SetPoints(constrained_);
}

void CFanCurveEditor::ShowPointTooltip(const CView& point) {
  CDesktop::GetInstance().GetToolTip().ShowAtPointer(
      FormatString(GetLocalizedString(str::CurvePoint), TemperatureAt(point.GetX()),
                   DutyPercentAt(point.GetY())),
      ScaleY(kTooltipWidth));
}

void CFanCurveEditor::OnLeftUp(const PointerEvent& /*event*/) {
  // The last move may have come with the release, before any listener could run.
  ConstrainDraggedPoint();
  // Only now, since ConstrainDraggedPoint does nothing without a dragged index.
  dragged_.reset();
  CDesktop::GetInstance().GetToolTip().Hide();
  modified_ = true;
  // An editor without an id still records the edit but reports nothing.
  if (GetId()) ReportEvent(EventCode::kActivated);
}

void CFanCurveEditor::OnWidthChanged() {
  Base::OnWidthChanged();
  plot_.SetWidth(GetContentView().GetWidth());
}

void CFanCurveEditor::OnHeightChanged() {
  Base::OnHeightChanged();
  plot_.SetHeight(GetContentView().GetHeight());
}

}  // namespace toolkit
