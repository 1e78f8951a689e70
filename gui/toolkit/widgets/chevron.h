// A small arrow head in the view's foreground colour, for controls that were given no picture of
// one. It gives way to the view's image.

#pragma once

#include <cstdint>

#include "gui/toolkit/views/view_handler.h"

namespace toolkit {

class CChevron : public CViewHandler {
 public:
  using Base = CViewHandler;

  enum class Direction : int8_t { kUp = -1, kDown = 1 };

  CChevron(CView& parent, Direction direction);

  void SetDirection(Direction direction);
  void Draw(gfx::Canvas& canvas) override;

 private:
  Direction direction_;
};

}  // namespace toolkit
