// Between a fan's curves, in degrees and duty units, and the pixels of the curve editor.
#pragma once

#include "gui/toolkit/widgets/curve_table.h"
#include "platform/protocols/fan_chip.h"

namespace setup {

// All five curves. The manual one is first raised to the fan's start temperature and least duty.
toolkit::CurveTable ToPlot(const FanCurveTable& table);
FanCurve FromPlot(const toolkit::Curve& points);

}  // namespace setup
