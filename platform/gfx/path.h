// Outlines of lines and curves. Each contour is closed implicitly; filling is
// by non-zero winding.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/gfx/geometry.h"
#include "platform/gfx/transform.h"

namespace gfx {

class Path {
 public:
  enum class Role : uint8_t { kContourStart, kOnCurve, kQuadControl, kCubicControl };
  struct Node {
    PointF point;
    Role role;
  };

  static Path Polygon(std::span<const PointF> corners);
  // A radius of 0 or less gives square corners.
  static Path RoundRect(const RectF& rect, float radius);
  // The area that a pen of `width` covers along the edge of a rounded
  // rectangle.
  static Path RoundRectOutline(const RectF& rect, float radius, float width);
  // The area that a pen of `width` covers along an open line: flat ends, mitred
  // joins.
  static Path Stroke(std::span<const PointF> points, float width);

  void MoveTo(PointF point);
  // On an empty path this starts the first contour.
  void LineTo(PointF point);
  void QuadTo(PointF control, PointF end);
  void CubicTo(PointF control1, PointF control2, PointF end);

  Path Transformed(const Transform& transform) const;
  // Includes the control points.
  RectF Bounds() const;
  std::span<const Node> Nodes() const { return nodes_; }

 private:
  std::vector<Node> nodes_;
};

}  // namespace gfx
