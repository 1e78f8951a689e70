// What a place in the curve editor's plot means, and where a dragged point may go.

#pragma once

#include <cstddef>

#include "gui/toolkit/widgets/curve_table.h"

namespace toolkit {

// The plot spans 0 to 100 degrees, and 100 to 0 percent from the top. All four round.
int TemperatureAt(int x);
int DutyPercentAt(int y);
int XOfTemperature(int degrees);
int YOfDutyPercent(int percent);

// Holds the inner point `dragged` between its neighbours' temperatures and the duties of the two
// ends, and takes other points along, so that the duty never falls as the temperature rises.
Curve ConstrainDrag(Curve curve, size_t dragged, int point_width);

}  // namespace toolkit
