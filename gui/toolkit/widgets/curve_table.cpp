/*
 * Turns a curve's points into one open line for drawing, shifting each point by the margin.
 */
#include "gui/toolkit/widgets/curve_table.h"

namespace toolkit {

std::vector<gfx::PointF> CurvePlot::Outline(const Curve& curve, bool step) const {
  const int bottom = height - margin.y;
  std::vector<gfx::PointF> line{gfx::ToPointF(margin.x, bottom)};
  const auto line_to = [&line](int x, int y) {
    // A point equal to the last one is dropped, so a curve that starts at the left edge adds no
    // segment of zero length.
    if (line.back() != gfx::ToPointF(x, y)) line.push_back(gfx::ToPointF(x, y));
  };

  if (step) {
    // With a margin of 10 and a first point at x 40, the line follows the bottom to 50 and then
    // goes straight up.
    line_to(margin.x + curve.front().x, bottom);
  } else {
    line_to(margin.x, margin.y + curve.front().y);
  }
  for (const gfx::Point& point : curve) line_to(margin.x + point.x, margin.y + point.y);
  line_to(width - margin.x, margin.y + curve.back().y);
  return line;
}

}  // namespace toolkit
