// Blurs: of a whole picture, and of the edge of a shape.

#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/mask.h"
#include "platform/gfx/paint.h"

namespace gfx {

// Replaces each pixel by the opaque average of the 21 x 21 around it, repeating
// the edge pixels. Leaves the bitmap as it is when memory is short.
void BoxBlur(Bitmap& bitmap);

// How many pixels `blur` can add on each side of a shape.
int BlurReach(const Blur& blur);

Mask BlurMask(const Mask& shape, const Blur& blur);

}  // namespace gfx
