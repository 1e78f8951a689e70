// A line, a bar or a glowing bar in the view's foreground colour.

#pragma once

#include <cstdint>

#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

enum class ShapeStyle : uint8_t {
  kLine,  // One pixel along the bottom edge, or the right one.
  kBar,   // The whole view.
  kGlowFromRight,
  kGlowFromLeft,
  kGlowFromCenter,
};

class CShape : public CViewHandler {
 public:
  using Base = CViewHandler;

  CShape(CView& parent, ShapeStyle style, bool vertical = false);

  void SetVertical(bool vertical);
  void Draw(gfx::Canvas& canvas) override;

 private:
  ShapeStyle style_;
  bool vertical_;
};

}  // namespace toolkit
