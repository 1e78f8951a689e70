#include "gui/setup/fans/fan_plot.h"

#include <algorithm>

#include "gui/setup/hardware/fan_data.h"
#include "gui/toolkit/widgets/curve_rules.h"

namespace setup {
namespace {

using toolkit::kCurvePoints;

constexpr uint32_t kAxisEnd = 100;

FanCurve RaisedManualCurve(const FanCurveTable& table) {
  FanCurve curve = table.manual;
  for (uint32_t& degrees : curve.temperature) degrees = std::max(degrees, table.start_temperature);
  for (uint32_t& duty : curve.duty) duty = std::max(duty, table.minimum_duty);
  curve.duty[kCurvePoints - 1] = PercentToDuty(kAxisEnd);
  return curve;
}

toolkit::Curve ToPoints(const FanCurve& curve) {
  // Stored settings can hold anything.
  const auto on_axis = [](uint32_t value) { return static_cast<int>(std::min(value, kAxisEnd)); };
  toolkit::Curve points;
  for (size_t i = 0; i < kCurvePoints; ++i) {
    points[i] = {toolkit::XOfTemperature(on_axis(curve.temperature[i])),
                 toolkit::YOfDutyPercent(on_axis(DutyToPercent(curve.duty[i])))};
  }
  return points;
}

}  // namespace

toolkit::CurveTable ToPlot(const FanCurveTable& table) {
  toolkit::CurveTable plot{.profile = static_cast<int>(table.profile),
                           .variant = static_cast<int>(table.variant),
                           .step = table.fan_off};
  for (size_t index = 0; index < plot.curves.size(); ++index) {
    const auto profile = static_cast<FanProfile>(index);
    plot.curves[index] = ToPoints(profile == FanProfile::kManual ? RaisedManualCurve(table)
                                                                 : table.CurveOf(profile));
  }
  return plot;
}

FanCurve FromPlot(const toolkit::Curve& points) {
  FanCurve curve{};
  for (size_t i = 0; i < kCurvePoints; ++i) {
    curve.temperature[i] = static_cast<uint32_t>(toolkit::TemperatureAt(points[i].x));
    curve.duty[i] = PercentToDuty(static_cast<uint32_t>(toolkit::DutyPercentAt(points[i].y)));
  }
  return curve;
}

}  // namespace setup
