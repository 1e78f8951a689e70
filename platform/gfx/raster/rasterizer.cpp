#include "platform/gfx/raster/rasterizer.h"

#include <freetype/ftoutln.h>

#include <algorithm>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/raster/free_type.h"
#include "platform/runtime/library_guard.h"

namespace gfx {
namespace {

// The integer types of these fields differ between FreeType's versions.
using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
using PointIndex = std::remove_pointer_t<decltype(FT_Outline::contours)>;

Tag TagOf(Path::Role role) {
  switch (role) {
    case Path::Role::kQuadControl: return FT_CURVE_TAG_CONIC;
    case Path::Role::kCubicControl: return FT_CURVE_TAG_CUBIC;
    default: return FT_CURVE_TAG_ON;
  }
}

FT_Pos ToOutlineUnits(float pixels) {
  constexpr float kLimit = 2 * Bitmap::kMaxSide;
  const int whole = Floor(std::clamp(pixels, -kLimit, kLimit));
  const float fraction = std::clamp(pixels - static_cast<float>(whole), 0.0F, 1.0F);
  return FT_Pos{whole} * kOutlineUnitsPerPixel + Round(fraction * kOutlineUnitsPerPixel);
}

}  // namespace

Mask Rasterize(const Path& path, const Rect& limit) {
  const Rect bounds = RoundOut(path.Bounds()).Intersection(limit);
  if (bounds.IsEmpty() || path.Nodes().size() > FT_OUTLINE_POINTS_MAX || !FreeType()) return {};

  // FreeType counts from the bottom left corner, upwards.
  const FT_Vector corner{FT_Pos{bounds.left} * kOutlineUnitsPerPixel,
                         FT_Pos{bounds.bottom} * kOutlineUnitsPerPixel};
  std::vector<FT_Vector> points;
  std::vector<Tag> tags;
  std::vector<PointIndex> contour_ends;
  points.reserve(path.Nodes().size());
  tags.reserve(path.Nodes().size());
  for (const auto& [point, role] : path.Nodes()) {
    if (role == Path::Role::kContourStart) contour_ends.emplace_back();
    contour_ends.back() = static_cast<PointIndex>(points.size());
    points.push_back({ToOutlineUnits(point.x) - corner.x, corner.y - ToOutlineUnits(point.y)});
    tags.push_back(TagOf(role));
  }
  FT_Outline outline{.n_contours = static_cast<PointIndex>(contour_ends.size()),
                     .n_points = static_cast<PointIndex>(points.size()),
                     .points = points.data(),
                     .tags = tags.data(),
                     .contours = contour_ends.data(),
                     .flags = FT_OUTLINE_NONE};

  Mask mask{bounds};
  FT_Bitmap target{};
  target.rows = static_cast<unsigned>(bounds.Height());
  target.width = static_cast<unsigned>(bounds.Width());
  target.pitch = bounds.Width();
  target.buffer = mask.Row(bounds.top);
  target.num_grays = kOpaque + 1;
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  const LibraryGuard guard;
  if (FT_Outline_Get_Bitmap(FreeType().get(), &outline, &target) != FT_Err_Ok) return {};
  return mask;
}

}  // namespace gfx
