// What a view looks like, and which part of the screen each change makes dirty.

#include "gui/toolkit/images/image_cache.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/views/view.h"
#include "gui/toolkit/views/view_layers.h"
#include "platform/gfx/transform.h"

namespace toolkit {

uint8_t CView::GetEffectiveAlpha() const {
  uint32_t alpha = alpha_;
  for (const CView* view = parent_; view; view = view->parent_) {
    alpha = alpha * view->alpha_ / gfx::kOpaque;
  }
  return static_cast<uint8_t>(alpha);
}

void CView::SetBackColor(gfx::Color color) {
  if (dirty_ && back_color_ == color) return;
  if (back_color_ != color) InvalidateArea(LocalBounds());
  back_color_ = color;
  dirty_ = true;
  RequestUpdate();
}

void CView::SetForeColor(gfx::Color color) {
  if (dirty_ && fore_color_ == color) return;
  fore_color_ = color;
  dirty_ = true;
  RequestUpdate();
}

void CView::SetDrawFlag(bool& flag, bool value) {
  flag = value;
  dirty_ |= value;
  RequestUpdate();
}

void CView::SetHasImage(bool has_image) {
  if (has_image_ == has_image) return;
  has_image_ = has_image;
  dirty_ |= has_image;
  if (image_) OnImageChanged();
  RequestUpdate();
}

void CView::SetImage(std::shared_ptr<const gfx::Bitmap> image) {
  if (image_ == image) return;
  image_ = std::move(image);
  if (has_image_) OnImageChanged();
  RequestUpdate();
}

void CView::OnImageChanged() {
  if (layers_) layers_->stretched_image = {};
  InvalidateArea(LocalBounds());
}

void CView::SetImagePath(std::string_view path) {
  SetImage(CImageCache::GetInstance().GetByPath(path));
}

void CView::SetImageResource(const EFI_GUID& package, uint16_t id) {
  SetImage(CImageCache::GetInstance().GetByResource(package, id));
}

void CView::SetImageData(ByteSpan pixels, const EFI_GUID& key) {
  SetImage(CImageCache::GetInstance().FromPixels(pixels, width_, height_, key));
}

void CView::SetImageSource(const ImageSource& source) {
  if (source.file) {
    SetImageResource(*source.file, 0);
  } else if (source.id != 0) {
    SetImageResource(source.package, source.id);
  }
}

void CView::ShowImage(const ImageSource& source) {
  SetImageSource(source);
  SetHasImage(source.IsSet());
}

void CView::SetScale(float scale) {
  if (scale_ == scale) return;
  scale_ = scale;
  OnImageChanged();
  RequestUpdate();
}

void CView::SetColorFilter(const gfx::ColorMatrix* matrix) {
  color_filter_ = matrix ? std::make_unique<gfx::ColorMatrix>(*matrix) : nullptr;
  InvalidateArea(LocalBounds());
}

void CView::RequestUpdate() {
  needs_update_ = true;
  NotifyListeners(ViewChange::kUpdateRequested);
  CCompositor::GetInstance().RequestUpdatePass();
}

void CView::Invalidate() { InvalidateArea(LocalBounds().Outset(glow_size_)); }

bool CView::HasLayer() const {
  return layers_ && !(layers_->drawing.IsEmpty() && layers_->stretched_image.IsEmpty() &&
                      layers_->subtree.IsEmpty());
}

gfx::Rect CView::OwnExtent() const {
  if (gfx::AlphaOf(back_color_) != 0 || ShownImage() || color_filter_) return LocalBounds();
  return layers_ ? layers_->drawing_area : gfx::Rect{};
}

gfx::Rect CView::SubtreeExtent() const {
  gfx::Rect extent = OwnExtent();
  for (const CView& child : Children()) {
    if (child.shown_) extent = extent.Union(child.MapToParent(child.SubtreeExtent()));
  }
  return extent;
}

gfx::Rect CView::MapToParent(const gfx::Rect& area) const {
  if (area.IsEmpty()) return {};
  gfx::Rect mapped = area;
  if (rotation_ != 0) {
    const auto turn =
        gfx::Transform::Rotation(static_cast<float>(rotation_), gfx::ToPointF(pivot_.x, pivot_.y));
    // Smoothed edges reach one pixel further.
    mapped = gfx::RoundOut(turn.Map(gfx::ToRectF(area))).Outset(1);
  }
  if (clip_children_) mapped = mapped.Intersection(LocalBounds());
  const gfx::Point offset = OffsetInParent();
  return mapped.Offset(offset.x, offset.y);
}

void CView::InvalidateArea(gfx::Rect area) {
  if (!shown_ || area.IsEmpty()) return;
  if (layers_) layers_->subtree = {};
  InvalidateInParent(area);
}

void CView::InvalidateSubtree() {
  // Views may come onto the screen or leave it.
  CCompositor::GetInstance().RequestUpdatePass();
  if (shown_) InvalidateInParent(SubtreeExtent());
}

void CView::InvalidateInParent(gfx::Rect area) {
  area = MapToParent(area);
  if (parent_) {
    parent_->InvalidateArea(area);
  } else {
    CCompositor::GetInstance().Invalidate(area);
  }
}

void CView::ReleaseLayer() {
  if (!std::exchange(shown_, false)) return;
  layers_.reset();
  needs_update_ = true;
  for (CView& child : Children()) child.ReleaseLayer();
}

}  // namespace toolkit
