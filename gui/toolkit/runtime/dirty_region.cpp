#include "gui/toolkit/runtime/dirty_region.h"

#include <utility>

namespace toolkit {

void DirtyRegion::Add(const gfx::Rect& rect) {
  gfx::Rect merged = rect.Intersection(screen_);
  if (merged.IsEmpty()) return;

  // A union can reach rectangles that neither of its parts touched, hence the fresh start.
  for (auto other = rects_.begin(); other != rects_.end();) {
    if (other->Contains(merged)) return;
    if (other->Intersects(merged)) {
      merged = merged.Union(*other);
      rects_.erase(other);
      other = rects_.begin();
    } else {
      ++other;
    }
  }

  rects_.push_back(merged);
  if (rects_.size() > kMaxRects) rects_.assign(1, screen_);
}

std::vector<gfx::Rect> DirtyRegion::Take() { return std::exchange(rects_, {}); }

}  // namespace toolkit
