// The fan curves that the chart and the curve editor draw, in pixels of their plot.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gfx/geometry.h"

namespace toolkit {

inline constexpr size_t kCurvePoints = 5;

// From left to right; y grows downwards.
using Curve = std::array<gfx::Point, kCurvePoints>;

struct CurveTable {
  static constexpr int kProfileCount = 5;
  static constexpr int kManualProfile = 3;

  int profile = 0;    // The one that a chart shows.
  int variant = 0;    // Only kept for the table's owner.
  bool step = false;  // The manual curve stays at the bottom up to its second point.
  std::array<Curve, kProfileCount> curves = {};  // By profile.

  // Null for an unknown profile.
  const Curve* Find(int index) const {
    return index >= 0 && index < kProfileCount ? &curves[static_cast<size_t>(index)] : nullptr;
  }
};

// Where curves lie in a view. The origin of their points is `margin` from its top left corner.
struct CurvePlot {
  int width = 0;
  int height = 0;
  gfx::Point margin = {};

  // A line from the bottom left corner through the points to the right edge. With `step` it rises
  // under the first point, and otherwise at the left edge.
  std::vector<gfx::PointF> Outline(const Curve& curve, bool step = false) const;
};

}  // namespace toolkit
