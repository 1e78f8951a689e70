// What the painters draw on.

#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/clip.h"

namespace gfx {

struct Surface {
  // The part of `wanted` that the clip allows; it counts as drawn from now on.
  Rect Claim(const Rect& wanted) const {
    const Rect area = wanted.Intersection(clip.bounds);
    drawn = drawn.Union(area);
    return area;
  }

  Bitmap& bitmap;
  const Clip& clip;
  Rect& drawn;
};

}  // namespace gfx
