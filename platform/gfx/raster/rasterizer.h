// Turns outlines into coverage with FreeType's anti-aliasing rasteriser.

#pragma once

#include "platform/gfx/mask.h"
#include "platform/gfx/path.h"

namespace gfx {

// The part of `path` that lies within `limit`.
Mask Rasterize(const Path& path, const Rect& limit);

}  // namespace gfx
