#include "gui/toolkit/views/view_updater.h"

#include <algorithm>
#include <utility>

#include "gui/toolkit/views/view_handler.h"
#include "gui/toolkit/views/view_layers.h"
#include "platform/gfx/canvas.h"

namespace toolkit {
namespace {

// Whether `part` holds exactly what `bitmap` holds in `area`, which has its size.
bool SamePixels(const gfx::Bitmap& part, const gfx::Bitmap& bitmap, const gfx::Rect& area) {
  for (int y = 0; y < part.Height(); ++y) {
    const gfx::Pixel* row = part.Row(y);
    if (!std::equal(row, row + part.Width(), bitmap.Row(area.top + y) + area.left)) return false;
  }
  return true;
}

// Empty when `area` is, or when memory is short.
gfx::Bitmap CopyPixels(const gfx::Bitmap& bitmap, const gfx::Rect& area) {
  auto copy = gfx::Bitmap::Create(area.Width(), area.Height());
  if (!copy) return {};
  for (int y = 0; y < area.Height(); ++y) {
    std::copy_n(bitmap.Row(area.top + y) + area.left, area.Width(), copy->Row(y));
  }
  return std::move(*copy);
}

}  // namespace

void ViewUpdater::Update(CView& view, gfx::Point parent_origin) {
  if (!view.visible_ || !view.BoundsFrom(parent_origin).Intersects(screen_)) {
    if (view.shown_) {
      view.InvalidateInParent(view.SubtreeExtent());
      view.ReleaseLayer();
    }
    return;
  }

  if (!std::exchange(view.shown_, true)) view.InvalidateArea(view.OwnExtent());
  found_blur_ |= view.blur_behind_;
  if (view.dirty_) UpdateLayers(view, view.BoundsFrom(parent_origin));

  // A handler may move its view and change its children while it draws.
  const gfx::Rect bounds = view.BoundsFrom(parent_origin);
  for (Ref<CView> child{view.first_child_}; child; child = Ref<CView>{child->next_sibling_}) {
    Update(*child, {bounds.left, bounds.top});
  }
}

void ViewUpdater::UpdateLayers(CView& view, const gfx::Rect& bounds) {
  const bool fits = bounds.Width() <= screen_.Width() && bounds.Height() <= screen_.Height();
  const gfx::Rect window =
      (fits ? bounds : bounds.Intersection(screen_)).Offset(-bounds.left, -bounds.top);
  if (!view.needs_update_ && view.layers_ && view.layers_->window == window) return;

  Redraw(view, window);
  if (fits) StretchImage(view);
}

void ViewUpdater::Redraw(CView& view, const gfx::Rect& window) {
  const gfx::Rect touched = DrawIntoScratch(view, window);
  const gfx::Rect area = touched.IsEmpty() ? touched : touched.Offset(window.left, window.top);
  view.needs_update_ = false;

  if (!view.layers_) view.layers_ = std::make_unique<ViewLayers>();
  ViewLayers& layers = *view.layers_;
  layers.window = window;
  if (area != layers.drawing_area || !SamePixels(layers.drawing, scratch_, touched)) {
    view.InvalidateArea(layers.drawing_area.Union(area));
    layers.drawing = CopyPixels(scratch_, touched);
    layers.drawing_area = layers.drawing.IsEmpty() ? gfx::Rect{} : area;
  }

  gfx::Canvas eraser{scratch_};
  eraser.ClipDeviceRect(touched);
  eraser.Clear();
}

gfx::Rect ViewUpdater::DrawIntoScratch(CView& view, const gfx::Rect& window) {
  gfx::Canvas canvas{scratch_};
  canvas.Translate(static_cast<float>(-window.left), static_cast<float>(-window.top));
  canvas.ClipRect(window);

  if (view.keep_layer_content_ && view.layers_) {
    const gfx::Rect& area = view.layers_->drawing_area;
    canvas.DrawBitmap(view.layers_->drawing, {area.left, area.top});
  }
  if (view.scale_ != 1) {
    canvas.Scale(view.scale_, view.scale_);
    if (const gfx::Bitmap* image = view.ShownImage()) {
      canvas.DrawBitmapRect(*image, image->Bounds(), view.LocalBounds());
    }
  }
  if (view.handler_) view.handler_->Draw(canvas);
  return canvas.DrawnBounds();
}

// Stretching once is cheaper than doing it for every repaint.
void ViewUpdater::StretchImage(CView& view) {
  const gfx::Bitmap* image = view.ShownImage();
  if (!image || view.scale_ != 1 || image->Bounds() == view.LocalBounds() ||
      !view.layers_->stretched_image.IsEmpty()) {
    return;
  }
  auto stretched = gfx::Bitmap::Create(view.width_, view.height_);
  if (!stretched) return;
  gfx::Canvas{*stretched}.DrawBitmapRect(*image, image->Bounds(), stretched->Bounds());
  stretched->SetOpaque(image->IsOpaque());
  view.layers_->stretched_image = std::move(*stretched);
}

}  // namespace toolkit
