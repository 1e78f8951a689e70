/*
 * Builds shapes as one flat list of nodes, each a point with its role in a contour. Rounded
 * rectangles and strokes are composed from the same MoveTo, LineTo and CubicTo that callers use,
 * and the curve calls add their end point through LineTo. Strokes and outlines become areas to
 * fill, so the direction of each contour matters: opposite directions cut a hole, equal ones
 * merge.
 */
#include "platform/gfx/path.h"

#include <algorithm>
#include <cmath>

namespace gfx {
namespace {

PointF operator+(PointF a, PointF b) { return {a.x + b.x, a.y + b.y}; }
PointF operator-(PointF a, PointF b) { return {a.x - b.x, a.y - b.y}; }
PointF operator*(PointF point, float factor) { return {point.x * factor, point.y * factor}; }
float Dot(PointF a, PointF b) { return a.x * b.x + a.y * b.y; }
float Cross(PointF a, PointF b) { return a.x * b.y - a.y * b.x; }

// The unit vector to the left of the way from `from` to `to`.
PointF LeftNormal(PointF from, PointF to) {
  // With y pointing down, a way of (1, 0) gives (0, -1), which is up on the screen. The two points
  // must differ, or the length is zero.
  const PointF way = to - from;
  return PointF{way.y, -way.x} * (1 / std::sqrt(Dot(way, way)));
}

// Runs clockwise, or the other way round when the left and right of `rect` are swapped.
void AddRoundRect(Path& path, const RectF& rect, float radius) {
  // Where the control points of a quarter circle lie, from the corner, in radii.
  constexpr float kControl = 1 - 0.5522848F;
  // Limits the radius to half the shorter side, so that corners do not overlap: a 10 by 4
  // rectangle gets at most 2. Only the width can be negative here, when left and right are
  // swapped.
  radius = std::max(0.0F, std::min({radius, std::fabs(rect.Width()) / 2, rect.Height() / 2}));
  const PointF across{rect.left < rect.right ? radius : -radius, 0};
  const PointF down{0, radius};
  // Draws the straight side up to a corner and then the corner. `arriving` and `leaving` are one
  // radius long and point along the direction of travel before and after it.
  const auto turn = [&](PointF corner, PointF arriving, PointF leaving) {
    path.LineTo(corner - arriving);
    if (radius == 0) return;
    path.CubicTo(corner - arriving * kControl, corner + leaving * kControl, corner + leaving);
  };
  path.MoveTo(PointF{rect.left, rect.top} + across);
  turn({rect.right, rect.top}, across, down);
  turn({rect.right, rect.bottom}, down, across * -1);
  turn({rect.left, rect.bottom}, across * -1, down * -1);
  // Ends exactly where MoveTo began, so the contour is closed.
  turn({rect.left, rect.top}, down * -1, across);
}

// Follows the left edge of a pen that reaches `reach` to each side of the line through `points`.
void AddLeftEdge(Path& path, std::span<const PointF> points, float reach) {
  // Sharper corners are cut off: their mitre would be over four times the pen's width.
  constexpr float kSharpestMitreCosine = -0.875F;
  PointF before = LeftNormal(points[0], points[1]);
  path.LineTo(points[0] + before * reach);
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    const PointF after = LeftNormal(points[i], points[i + 1]);
    const float cosine = Dot(before, after);
    // The cross product is positive on a turn to the right, where the left edge is the outer one.
    const bool outside = Cross(before, after) >= 0;
    if (outside && cosine > kSharpestMitreCosine) {
      // For a way right and then down with a reach of 2, the normals (0, -1) and (1, 0) have
      // cosine 0 and give the corner (2, -2). The cosine test above keeps the divisor over 0.125.
      path.LineTo(points[i] + (before + after) * (reach / (1 + cosine)));
    } else {
      path.LineTo(points[i] + before * reach);
      // On the inner side the edge returns to the point itself, so that both segments keep their
      // full sides; where they overlap, non-zero winding still fills.
      if (!outside) path.LineTo(points[i]);
      path.LineTo(points[i] + after * reach);
    }
    before = after;
  }
  path.LineTo(points.back() + before * reach);
}

}  // namespace

Path Path::Polygon(std::span<const PointF> corners) {
  Path path;
  for (const PointF corner : corners) path.LineTo(corner);
  return path;
}

Path Path::RoundRect(const RectF& rect, float radius) {
  Path path;
  if (!rect.IsEmpty()) AddRoundRect(path, rect, radius);
  return path;
}

Path Path::RoundRectOutline(const RectF& rect, float radius, float width) {
  const float reach = width / 2;
  // Square corners stay square; round ones grow with the pen. Radius 4 and width 2 give 5 outside
  // and 3 inside.
  Path path = RoundRect(rect.Outset(reach), radius > 0 ? radius + reach : 0);
  const RectF hole = rect.Outset(-reach);
  // A pen that covers the whole middle leaves no hole. Otherwise left and right are swapped, so
  // the hole runs the other way and the windings cancel; a negative radius becomes 0.
  if (!hole.IsEmpty()) {
    AddRoundRect(path, {hole.right, hole.top, hole.left, hole.bottom}, radius - reach);
  }
  return path;
}

Path Path::Stroke(std::span<const PointF> points, float width) {
  std::vector<PointF> distinct{points.begin(), points.end()};
  // Removes only neighbouring duplicates, which would have no normal; a line may still come back
  // to an earlier point.
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  Path path;
  if (distinct.size() < 2) return path;
  AddLeftEdge(path, distinct, width / 2);
  // The left edge of the way back is the right edge of the way out. From (0, 0) to (10, 0) with
  // width 2 the corners are (0, -1), (10, -1), (10, 1) and (0, 1).
  std::reverse(distinct.begin(), distinct.end());
  AddLeftEdge(path, distinct, width / 2);
  return path;
}

void Path::MoveTo(PointF point) { nodes_.push_back({point, Role::kContourStart}); }

void Path::LineTo(PointF point) {
  nodes_.push_back({point, nodes_.empty() ? Role::kContourStart : Role::kOnCurve});
}

void Path::QuadTo(PointF control, PointF end) {
  // A curve needs a starting point, so on an empty path it starts at its own first control point.
  if (nodes_.empty()) MoveTo(control);
  nodes_.push_back({control, Role::kQuadControl});
  LineTo(end);
}

void Path::CubicTo(PointF control1, PointF control2, PointF end) {
  if (nodes_.empty()) MoveTo(control1);
  nodes_.push_back({control1, Role::kCubicControl});
  nodes_.push_back({control2, Role::kCubicControl});
  LineTo(end);
}

Path Path::Transformed(const Transform& transform) const {
  Path path = *this;
  for (Node& node : path.nodes_) node.point = transform.Map(node.point);
  return path;
}

RectF Path::Bounds() const {
  if (nodes_.empty()) return {};
  const PointF first = nodes_.front().point;
  // Starting from the first node and not from zeros keeps the origin out of the bounds.
  RectF bounds{first.x, first.y, first.x, first.y};
  for (const auto& [point, role] : nodes_) {
    bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y),
              std::max(bounds.right, point.x), std::max(bounds.bottom, point.y)};
  }
  return bounds;
}

}  // namespace gfx
