// Lets one piece of code place views along either axis.

#pragma once

#include <cstdint>

#include "gui/toolkit/runtime/layout_scale.h"
#include "gui/toolkit/views/view.h"

namespace toolkit {

enum class Axis : uint8_t { kVertical, kHorizontal };

constexpr int Along(Axis axis, gfx::Point point) {
  return axis == Axis::kVertical ? point.y : point.x;
}

inline int PositionAlong(Axis axis, const CView& view) {
  return Along(axis, {view.GetX(), view.GetY()});
}

inline int LengthAlong(Axis axis, const CView& view) {
  return Along(axis, {view.GetWidth(), view.GetHeight()});
}

inline void MoveAlong(Axis axis, CView& view, int position) {
  if (PositionAlong(axis, view) == position) return;
  if (axis == Axis::kVertical) {
    view.SetY(position);
  } else {
    view.SetX(position);
  }
}

// Design units to pixels.
inline int ScaleAlong(Axis axis, int length) {
  return axis == Axis::kVertical ? ScaleY(length) : ScaleX(length);
}

}  // namespace toolkit
