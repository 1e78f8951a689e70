// The pixels kept for a view that is on the screen. Its colour and its image are painted straight
// from their sources, so most views need none of these.

#pragma once

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"

namespace toolkit {

// Rectangles are in the view's coordinates.
struct ViewLayers {
  // What the handler drew, cut down to `drawing_area`, the pixels that it touched.
  gfx::Bitmap drawing;
  gfx::Rect drawing_area;
  // The part of the view that was drawn: all of it, unless it is larger than the screen.
  gfx::Rect window;

  // The image at the view's size, when that differs from its own.
  gfx::Bitmap stretched_image;

  // The view and its descendants together; see CView::SetCacheSubtree. Empty while out of date.
  gfx::Bitmap subtree;
};

}  // namespace toolkit
