#include "gui/toolkit/widgets/curve_rules.h"

#include <algorithm>
#include <optional>

#include "gui/toolkit/runtime/layout_scale.h"

namespace toolkit {
namespace {

constexpr int kPlotWidth = 495;
constexpr int kPlotHeight = 246;
constexpr int kAxisRange = 100;
constexpr int kDegreesApart = 5;
constexpr size_t kFirstInner = 1;
constexpr size_t kLastInner = kCurvePoints - 2;

int Rescale(int value, int from, int to) { return (2 * value * to + from) / (2 * from); }

std::optional<int> TemperatureToSnapTo(const Curve& curve, size_t dragged, int point_width) {
  const auto touch = [point_width](int left, int right) {
    return TemperatureAt(left + point_width) >= TemperatureAt(right);
  };
  const int x = curve[dragged].x;
  const int before = curve[dragged - 1].x;
  const int after = curve[dragged + 1].x;

  // The ends are not shown, so a point may lie right on them.
  if (dragged == kFirstInner) {
    if (x < before) return TemperatureAt(before);
  } else if (touch(before, x)) {
    return TemperatureAt(before) + kDegreesApart;
  }
  if (dragged == kLastInner) {
    if (x > after) return TemperatureAt(after);
  } else if (touch(x, after)) {
    return TemperatureAt(after) - kDegreesApart;
  }
  return std::nullopt;
}

}  // namespace

int TemperatureAt(int x) { return Rescale(x, ScaleX(kPlotWidth), kAxisRange); }
int XOfTemperature(int degrees) { return Rescale(degrees, kAxisRange, ScaleX(kPlotWidth)); }

int DutyPercentAt(int y) {
  return Rescale(ScaleY(kPlotHeight) - y, ScaleY(kPlotHeight), kAxisRange);
}

int YOfDutyPercent(int percent) {
  return Rescale(kAxisRange - percent, kAxisRange, ScaleY(kPlotHeight));
}

Curve ConstrainDrag(Curve curve, size_t dragged, int point_width) {
  gfx::Point& point = curve[dragged];
  if (const auto degrees = TemperatureToSnapTo(curve, dragged, point_width)) {
    point.x = XOfTemperature(*degrees);
  }
  point.y = std::max(std::min(point.y, curve.front().y), curve.back().y);
  for (size_t i = kFirstInner; i < dragged; ++i) curve[i].y = std::max(curve[i].y, point.y);
  for (size_t i = dragged + 1; i <= kLastInner; ++i) curve[i].y = std::min(curve[i].y, point.y);
  return curve;
}

}  // namespace toolkit
