// The update pass: finds the views that are on the screen, lets those that changed draw into their
// layers, invalidates the pixels that came out differently, and frees the layers of the others.

#pragma once

#include "gui/toolkit/views/view.h"
#include "platform/gfx/bitmap.h"

namespace toolkit {

class ViewUpdater {
 public:
  // `scratch` has the size of the screen; it is transparent before and after.
  ViewUpdater(const gfx::Rect& screen, gfx::Bitmap& scratch) : screen_{screen}, scratch_{scratch} {}

  void Update(CView& view, gfx::Point parent_origin = {});

  // Whether a view on the screen blurs what lies behind it.
  bool FoundBlur() const { return found_blur_; }

 private:
  void UpdateLayers(CView& view, const gfx::Rect& bounds);
  void Redraw(CView& view, const gfx::Rect& window);
  // Returns the pixels of the scratch bitmap that were touched.
  gfx::Rect DrawIntoScratch(CView& view, const gfx::Rect& window);
  static void StretchImage(CView& view);

  gfx::Rect screen_;
  gfx::Bitmap& scratch_;
  bool found_blur_ = false;
};

}  // namespace toolkit
