// The paint pass: composes the colours, images and layers of the views, back to front. Whatever
// lies beneath a view that covers the whole area opaquely is left out.

#pragma once

#include <cstdint>

#include "gui/toolkit/views/view.h"
#include "platform/gfx/canvas.h"

namespace toolkit {

class ViewPainter {
 public:
  // Replaces `area` of `target`, as the last update pass left the views. `scratch` has the size of
  // the screen; it is transparent before and after.
  static void Paint(CView& root, const gfx::Rect& area, gfx::Bitmap& target, gfx::Bitmap& scratch);

 private:
  // What a view inherits from its parent.
  struct Context {
    gfx::Point origin = {};
    uint8_t alpha = gfx::kOpaque;
    bool rotated = false;  // The canvas's clip then says nothing about where views are.
  };

  ViewPainter(gfx::Bitmap& target, gfx::Bitmap& scratch) : canvas_{target}, scratch_{scratch} {}

  static const CView* FindCover(const CView& view, gfx::Point parent_origin, const gfx::Rect& area);
  static bool HasOpaqueImage(const CView& view);
  static void DrawParts(gfx::Canvas& canvas, const CView& view, gfx::Point origin, uint8_t alpha);

  void PaintView(CView& view, const Context& parent);
  void PaintSubtree(CView& view, const Context& context);
  void PaintFromCache(CView& view, const Context& context);
  void PaintContent(const CView& view, const Context& context);

  gfx::Canvas canvas_;
  gfx::Bitmap& scratch_;
  // Nothing is drawn until this view is reached.
  const CView* cover_ = nullptr;
};

}  // namespace toolkit
