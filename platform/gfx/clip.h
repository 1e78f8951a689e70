// The pixels of a bitmap that may be drawn on.

#pragma once

#include <memory>

#include "platform/gfx/geometry.h"
#include "platform/gfx/mask.h"

namespace gfx {

struct Clip {
  Rect bounds;
  std::shared_ptr<const Mask> mask;  // Null for a plain rectangle; else it spans `bounds`.
};

}  // namespace gfx
