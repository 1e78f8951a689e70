// The room that a layout leaves around and between its children, in pixels.

#pragma once

#include "gui/toolkit/layouts/axis.h"
#include "gui/toolkit/widgets/control_style.h"

namespace toolkit {

// Of a single row or column.
struct ListSpacing {
  int start = 0;
  int gap = 0;

  static ListSpacing Scaled(const ContainerMetrics& metrics, Axis axis) {
    return {ScaleAlong(axis, metrics.list_start), ScaleAlong(axis, metrics.list_spacing)};
  }
};

struct GridSpacing {
  gfx::Point padding = {};
  gfx::Point gap = {};

  static GridSpacing Scaled(const ContainerMetrics& metrics) {
    return {{ScaleX(metrics.padding_left), ScaleY(metrics.padding_top)},
            {ScaleX(metrics.spacing_x), ScaleY(metrics.spacing_y)}};
  }
};

}  // namespace toolkit
