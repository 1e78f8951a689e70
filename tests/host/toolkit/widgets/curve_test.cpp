/*
 * Drives the fan curve editor and the chart with simulated pointer input and checks the pixels,
 * events and points that result. AddGraph gives both widgets the same size, margins and curve
 * table; AddEditor then adds the handle pictures, the points and the profile. Curve points are in
 * plot coordinates, so OnScreen shifts them by the margin before the pointer goes there.
 * ConstrainDrag is also checked directly, on plain curves.
 */
#include "gui/toolkit/text/text_label.h"
#include "gui/toolkit/text/tool_tip.h"
#include "gui/toolkit/widgets/chart.h"
#include "gui/toolkit/widgets/curve_rules.h"
#include "gui/toolkit/widgets/fan_curve_editor.h"
#include "gui/toolkit/widgets/image.h"
#include "tests/host/toolkit/widgets/picture_fixture.h"

namespace toolkit {
namespace {

constexpr gfx::Rect kArea{0, 0, 515, 266};
constexpr int kMargin = 10;
// At 10, 30, 50, 70 and 75 degrees.
constexpr Curve kCurve{{{50, 200}, {149, 180}, {248, 120}, {347, 60}, {371, 20}}};
constexpr CurveTable kTable{.curves = {kCurve, {}, {}, kCurve}};

class CurveTest : public PictureTest {
 protected:
  template <class T>
  T& AddGraph() {
    return AddControl<T>(Desktop(), {{PropWidth, kArea.right},
                                     {PropHeight, kArea.bottom},
                                     {PropPlotMargin3, kMargin},
                                     {PropPlotMargin4, kMargin},
                                     {PropCurveTable, &kTable}});
  }

  CFanCurveEditor& AddEditor(int profile) {
    auto& editor = AddGraph<CFanCurveEditor>();
    for (size_t i = 0; i < kCurvePoints; ++i) {
      AddControl<CImage>(*editor.GetChildHost(),
                         {{PropWidth, 21}, {PropHeight, 21}, {PropImageId, 1}});
    }
    editor.SetPoints(kCurve);
    editor.SetProfileMode(profile);
    return editor;
  }

  static gfx::Point OnScreen(gfx::Point point) { return {point.x + kMargin, point.y + kMargin}; }
  // Compares the whole area with a pixel outside it, so a test that uses this must draw nothing at
  // (900, 700).
  bool IsBlank() { return CountPixels(kArea, PixelAt(900, 700)) == size_t{515 * 266}; }
};

TEST_F(CurveTest, AStoredProfileIsCyanAndHasNoHandles) {
  CFanCurveEditor& editor = AddEditor(0);
  EXPECT_EQ(PixelAt(30, 210), theme::kChartLine);
  EXPECT_EQ(CountPixels(kArea, ColorOfPicture(1)), 0U);
  editor.SetProfileMode(CurveTable::kManualProfile);
  // Row 190 is plot row 180, the height of the second point. With the step flag the line starts at
  // 256, the bottom edge of the plot.
  EXPECT_EQ(PixelAt(30, 190), theme::kCurveEdited);
  EXPECT_EQ(CountPixels(kArea, ColorOfPicture(1)), 3U * 21 * 21);
  editor.SetStepFlag(true);
  EXPECT_EQ(PixelAt(30, 256), theme::kCurveEdited);
  editor.SetProfileMode(5);
  EXPECT_TRUE(IsBlank());
}

TEST_F(CurveTest, ADraggedPointStopsAtItsNeighbourAndShowsItsValues) {
  CFanCurveEditor& editor = AddEditor(CurveTable::kManualProfile);
  const CView& tooltip = CDesktop::GetInstance().GetToolTip().GetView();
  MoveTo(OnScreen(kCurve[2]));
  PressButton();
  // The pointer goes far past the neighbour at x 149, but the point stops short of it. A gap of 24
  // columns gives x 173, and 173 / 4.95 is about 35 degrees. Row 123 is half of 246, hence 50%.
  MoveTo(OnScreen({20, 123}));
  RunFor(50ms);
  EXPECT_TRUE(tooltip.GetVisible());
  EXPECT_EQ(tooltip.GetFirstChild()->GetHandlerAs<CTextLabel>()->GetText(),
            u"Temperature: 35°C\nFan Power Duty: 50%");
  ReleaseButton();
  EXPECT_FALSE(tooltip.GetVisible());
  EXPECT_EQ(TakeEventCodes(), std::vector{EventCode::kActivated});
  EXPECT_EQ(TemperatureAt(editor.GetPoints()[2].x), 35);
  EXPECT_TRUE(editor.IsModified());

  editor.RevertPoints();
  RunFor(50ms);
  EXPECT_EQ(editor.GetPoints(), kCurve);
  Drag(OnScreen(kCurve[1]), OnScreen({100, 190}));
  // After a commit, reverting goes back to the dragged place and no longer to kCurve.
  editor.CommitPoints();
  editor.RevertPoints();
  EXPECT_EQ(editor.GetPoints()[1], (gfx::Point{100, 190}));
}

TEST_F(CurveTest, APointWithNoRoomBetweenItsNeighboursComesToRest) {
  CFanCurveEditor& editor = AddEditor(CurveTable::kManualProfile);
  // The neighbours are 15 columns away on either side, less than a handle's width of 21, so no
  // place satisfies both. The point must still settle and not hop between the two limits on later
  // turns.
  editor.SetPoints({{{50, 200}, {200, 180}, {215, 120}, {230, 60}, {371, 20}}});
  MoveTo(OnScreen({215, 120}));
  PressButton();
  MoveTo(OnScreen({210, 120}));
  const Curve rested = editor.GetPoints();
  for (int turn = 0; turn < 3; ++turn) {
    Turn();
    EXPECT_EQ(editor.GetPoints(), rested);
  }
}

TEST_F(CurveTest, TheDutyNeverFallsAndThePointsStayBetweenTheEnds) {
  struct Case {
    size_t dragged;
    gfx::Point to;
    Curve expected;
  };
  // A smaller y is a higher duty, so y may not grow from left to right. Dragging point 1 to y 100
  // lifts point 2 from 120 to 100. Inner neighbours also keep a gap, as in 248 - 25 = 223, while
  // the end points limit x without one.
  const Case cases[] = {
      {1, {0, 240}, {{{50, 200}, {50, 200}, {248, 120}, {347, 60}, {371, 20}}}},
      {1, {400, 100}, {{{50, 200}, {223, 100}, {248, 100}, {347, 60}, {371, 20}}}},
      {2, {400, 0}, {{{50, 200}, {149, 180}, {322, 20}, {347, 20}, {371, 20}}}},
      {3, {0, 190}, {{{50, 200}, {149, 190}, {248, 190}, {272, 190}, {371, 20}}}},
      {3, {480, 60}, {{{50, 200}, {149, 180}, {248, 120}, {371, 60}, {371, 20}}}},
  };
  for (const auto& [dragged, to, expected] : cases) {
    Curve curve = kCurve;
    curve[dragged] = to;
    EXPECT_EQ(ConstrainDrag(curve, dragged, 21), expected) << dragged << " to " << to.x;
  }
}

TEST_F(CurveTest, AChartDrawsACurveOrItsSamplesButNothingFromBadData) {
  auto& chart = AddGraph<CChart>();
  const auto show = [&chart](ChartSeries series) {
    const LayoutProperty property[] = {{PropSeriesData, &series}};
    chart.ApplyProperties(property);
  };
  show({.show_curve = true});
  EXPECT_GT(CountPixels(kArea, theme::kChartLine), 100U);
  for (const int profile : {-1, 5}) {
    chart.SetCurveTable({.profile = profile});
    EXPECT_TRUE(IsBlank());
  }

  for (int i = 0; i < 100; ++i) chart.AppendSample(50);
  show({.full_scale = 0});
  EXPECT_TRUE(IsBlank());
  // Half of full scale lies at row 10 + 123 = 133, so row 140 is filled and row 125 is not. Column
  // 400 is 105 columns left of the plot's right edge, further back than the hundred samples reach.
  show({.full_scale = 100});
  EXPECT_EQ(PictureAt(500, 140), 1838);
  EXPECT_NE(PictureAt(500, 125), 1838);
  EXPECT_NE(PictureAt(400, 200), 1838);
}

}  // namespace
}  // namespace toolkit
