#include "platform/gfx/raster/round_rect.h"

#include <algorithm>
#include <vector>

#include "platform/base/instance.h"
#include "platform/gfx/blur.h"
#include "platform/gfx/raster/rasterizer.h"

namespace gfx {
namespace {

constexpr int kMaxCornerSize = 64;

class MiniatureCache {
 public:
  const Mask& MaskOf(const RoundRectShape& shape) {
    for (const Entry& entry : entries_) {
      if (entry.shape == shape) return entry.mask;
    }
    if (entries_.size() == kCapacity) entries_.erase(entries_.begin());
    const Path path = shape.ToPath();
    entries_.push_back({shape, BlurMask(Rasterize(path, RoundOut(path.Bounds())), shape.blur)});
    return entries_.back().mask;
  }

 private:
  static constexpr size_t kCapacity = 32;

  struct Entry {
    RoundRectShape shape;
    Mask mask;
  };

  std::vector<Entry> entries_;
};

// Paints `mask` at `offset` with its column and row number `seam` repeated `extra` more times.
void PaintStretched(ShapePainter& painter, const Mask& mask, Point offset, int seam, Point extra) {
  const Rect& bounds = mask.Bounds();
  const int seam_x = std::min(seam, bounds.right - 1);
  const int middle_left = offset.x + seam_x;
  const int middle_right = middle_left + extra.x;
  Rect whole = bounds.Offset(offset.x, offset.y);
  whole.right += extra.x;
  whole.bottom += extra.y;

  const Rect area = whole.Intersection(painter.ClipBounds());
  for (int y = area.top; y < area.bottom; ++y) {
    const int row = y - offset.y - std::clamp(y - offset.y - seam, 0, extra.y);
    const uint8_t* from_seam = mask.From(seam_x, row);
    painter.FillRow(y, whole.left, middle_left, mask.Row(row));
    painter.FillRect({middle_left, y, middle_right, y + 1}, *from_seam);
    painter.FillRow(y, middle_right, whole.right, from_seam);
  }
}

}  // namespace

Path RoundRectShape::ToPath() const {
  return outline_width > 0 ? Path::RoundRectOutline(rect, radius, outline_width)
                           : Path::RoundRect(rect, radius);
}

bool PaintFromMiniature(ShapePainter& painter, RoundRectShape shape) {
  shape.radius =
      std::max(0.0F, std::min({shape.radius, shape.rect.Width() / 2, shape.rect.Height() / 2}));
  const int corner_size = Ceil(shape.radius + shape.outline_width) + BlurReach(shape.blur) + 1;
  const Rect bounds = RoundOut(shape.rect);
  const bool saturated = !Rect{}.Outset(kMaxCoordinate - 1).Contains(bounds);
  if (corner_size > kMaxCornerSize || saturated) return false;

  const int miniature_size = 2 * corner_size + 1;
  const Point extra{std::max(0, bounds.Width() - miniature_size),
                    std::max(0, bounds.Height() - miniature_size)};
  const RectF whole = ToRectF(bounds);
  shape.rect = shape.rect.Offset(-whole.left, -whole.top);
  shape.rect.right -= static_cast<float>(extra.x);
  shape.rect.bottom -= static_cast<float>(extra.y);

  const Mask& mask = Instance<MiniatureCache>().MaskOf(shape);
  if (!mask.Bounds().IsEmpty()) {
    PaintStretched(painter, mask, {bounds.left, bounds.top}, corner_size, extra);
  }
  return true;
}

}  // namespace gfx
