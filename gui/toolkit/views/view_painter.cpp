#include "gui/toolkit/views/view_painter.h"

#include <optional>
#include <utility>

#include "gui/toolkit/theme.h"
#include "gui/toolkit/views/view_layers.h"
#include "platform/gfx/blur.h"

namespace toolkit {
namespace {

uint8_t MultiplyAlpha(uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / gfx::kOpaque); }

}  // namespace

void ViewPainter::Paint(CView& root, const gfx::Rect& area, gfx::Bitmap& target,
                        gfx::Bitmap& scratch) {
  ViewPainter painter{target, scratch};
  painter.canvas_.ClipDeviceRect(area);
  painter.cover_ = FindCover(root, {}, area);
  if (!painter.cover_) painter.canvas_.Clear(theme::kBackdrop);
  painter.PaintView(root, {});
}

// The topmost view whose own content hides all of `area`.
const CView* ViewPainter::FindCover(const CView& view, gfx::Point parent_origin,
                                    const gfx::Rect& area) {
  if (!view.shown_ || view.alpha_ != gfx::kOpaque || view.rotation_ != 0) return nullptr;
  const gfx::Rect bounds = view.BoundsFrom(parent_origin);
  // A child that sticks out could still cover the area, but that is too rare to search for.
  if (!bounds.Contains(area)) return nullptr;

  if (!view.cache_subtree_) {
    for (const CView* child = view.last_child_; child; child = child->prev_sibling_) {
      if (const CView* cover = FindCover(*child, {bounds.left, bounds.top}, area)) return cover;
    }
  }
  const bool opaque = gfx::AlphaOf(view.back_color_) == gfx::kOpaque || HasOpaqueImage(view);
  return opaque && !view.color_filter_ ? &view : nullptr;
}

bool ViewPainter::HasOpaqueImage(const CView& view) {
  return view.ShownImage() && view.ShownImage()->IsOpaque() && view.scale_ == 1;
}

void ViewPainter::PaintView(CView& view, const Context& parent) {
  if (!view.shown_ || (cover_ && !view.Contains(cover_))) return;
  if (view.blur_behind_ && !cover_) gfx::BoxBlur(canvas_.Target());
  if (cover_ == &view) cover_ = nullptr;

  const gfx::Rect bounds = view.BoundsFrom(parent.origin);
  if (view.clip_children_ && !parent.rotated && !bounds.Intersects(canvas_.DeviceClipBounds())) {
    return;
  }
  const Context context{.origin = {bounds.left, bounds.top},
                        .alpha = MultiplyAlpha(parent.alpha, view.alpha_),
                        .rotated = parent.rotated || view.rotation_ != 0};
  if (context.alpha == 0) return;

  std::optional<gfx::ScopedCanvasState> state;
  if (view.clip_children_ || view.rotation_ != 0) state.emplace(canvas_);
  if (view.clip_children_) canvas_.ClipRect(bounds);
  if (view.rotation_ != 0) {
    canvas_.Rotate(static_cast<float>(view.rotation_),
                   gfx::ToPointF(bounds.left + view.pivot_.x, bounds.top + view.pivot_.y));
  }

  if (view.cache_subtree_) {
    PaintFromCache(view, context);
  } else {
    PaintSubtree(view, context);
  }
}

void ViewPainter::PaintSubtree(CView& view, const Context& context) {
  if (view.dirty_ && !cover_) PaintContent(view, context);
  for (CView& child : view.Children()) PaintView(child, context);
}

void ViewPainter::PaintFromCache(CView& view, const Context& context) {
  if (!view.layers_) view.layers_ = std::make_unique<ViewLayers>();
  gfx::Bitmap& cache = view.layers_->subtree;
  if (cache.IsEmpty()) {
    auto bitmap = gfx::Bitmap::Create(view.width_, view.height_);
    if (!bitmap) {
      PaintSubtree(view, context);
      return;
    }
    ViewPainter{*bitmap, scratch_}.PaintSubtree(view, {});
    cache = std::move(*bitmap);
  }
  canvas_.DrawBitmap(cache, context.origin, {.alpha = context.alpha});
}

void ViewPainter::PaintContent(const CView& view, const Context& context) {
  gfx::Rect area = view.OwnExtent().Offset(context.origin.x, context.origin.y);
  if (!context.rotated) area = area.Intersection(canvas_.DeviceClipBounds());
  if (area.IsEmpty()) return;

  const bool has_color = gfx::AlphaOf(view.back_color_) != 0;
  const bool has_image = view.ShownImage() != nullptr;
  const bool has_drawing = view.layers_ && !view.layers_->drawing.IsEmpty();
  const bool parts_overlap = has_color ? has_image || has_drawing : has_image && has_drawing;
  if (!view.color_filter_ && (context.alpha == gfx::kOpaque || !parts_overlap)) {
    DrawParts(canvas_, view, context.origin, context.alpha);
    return;
  }

  // The parts fade and are filtered as one picture, so they are put together first.
  const gfx::Rect source = area.Offset(-area.left, -area.top).Intersection(scratch_.Bounds());
  gfx::Canvas flat{scratch_};
  flat.ClipDeviceRect(source);
  DrawParts(flat, view, {context.origin.x - area.left, context.origin.y - area.top}, gfx::kOpaque);
  canvas_.DrawBitmapRect(scratch_, source, source.Offset(area.left, area.top),
                         {.alpha = context.alpha, .color_matrix = view.color_filter_.get()});
  flat.Clear();
}

void ViewPainter::DrawParts(gfx::Canvas& canvas, const CView& view, gfx::Point origin,
                            uint8_t alpha) {
  const gfx::Rect bounds = view.LocalBounds().Offset(origin.x, origin.y);
  const ViewLayers* layers = view.layers_.get();

  const uint8_t color_alpha = MultiplyAlpha(gfx::AlphaOf(view.back_color_), alpha);
  if (color_alpha != 0 && !HasOpaqueImage(view)) {
    canvas.FillRect(bounds, {.color = gfx::WithAlpha(view.back_color_, color_alpha)});
  }

  // A magnified image is part of the drawing.
  if (const gfx::Bitmap* image = view.scale_ == 1 ? view.ShownImage() : nullptr) {
    if (layers && !layers->stretched_image.IsEmpty()) image = &layers->stretched_image;
    canvas.DrawBitmapRect(*image, image->Bounds(), bounds, {.alpha = alpha});
  }

  if (layers && !layers->drawing.IsEmpty()) {
    const gfx::Rect& area = layers->drawing_area;
    canvas.DrawBitmap(layers->drawing, {origin.x + area.left, origin.y + area.top},
                      {.alpha = alpha});
  }
}

}  // namespace toolkit
