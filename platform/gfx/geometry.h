// Points and rectangles, in whole pixels and in fractions of a pixel. The y
// axis points down.

#pragma once

namespace gfx {

struct Point {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Point&) const = default;
};

struct PointF {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const PointF&) const = default;
};

// The right and bottom edges lie just outside the rectangle.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromSize(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
  }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

  constexpr bool Contains(Point point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  constexpr bool Contains(const Rect& other) const {
    return other.left >= left && other.top >= top && other.right <= right && other.bottom <= bottom;
  }
  constexpr bool Intersects(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  constexpr Rect Offset(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  // A negative amount shrinks the rectangle.
  constexpr Rect Outset(int amount) const {
    return {left - amount, top - amount, right + amount, bottom + amount};
  }

  // All zero when the two do not overlap.
  constexpr Rect Intersection(const Rect& other) const {
    const Rect shared{left > other.left ? left : other.left, top > other.top ? top : other.top,
                      right < other.right ? right : other.right,
                      bottom < other.bottom ? bottom : other.bottom};
    return shared.IsEmpty() ? Rect{} : shared;
  }

  // The smallest rectangle around both; an empty one adds nothing.
  constexpr Rect Union(const Rect& other) const {
    if (IsEmpty()) return other;
    if (other.IsEmpty()) return *this;
    return {left < other.left ? left : other.left, top < other.top ? top : other.top,
            right > other.right ? right : other.right,
            bottom > other.bottom ? bottom : other.bottom};
  }

  constexpr bool operator==(const Rect&) const = default;
};

struct RectF {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr float Width() const { return right - left; }
  constexpr float Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return !(left < right && top < bottom); }

  constexpr RectF Offset(float dx, float dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }
  constexpr RectF Outset(float amount) const {
    return {left - amount, top - amount, right + amount, bottom + amount};
  }

  constexpr bool operator==(const RectF&) const = default;
};

// Conversions to whole pixels saturate here, so that later sums cannot
// overflow.
inline constexpr int kMaxCoordinate = 1 << 20;

constexpr int Floor(float value) {
  if (!(value > -kMaxCoordinate)) return -kMaxCoordinate;
  if (value > kMaxCoordinate) return kMaxCoordinate;
  const int truncated = static_cast<int>(value);
  return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}
constexpr int Ceil(float value) { return -Floor(-value); }
constexpr int Round(float value) { return Floor(value + 0.5F); }

constexpr PointF ToPointF(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

constexpr RectF ToRectF(const Rect& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top),
          static_cast<float>(rect.right), static_cast<float>(rect.bottom)};
}

// Every pixel that `rect` touches.
constexpr Rect RoundOut(const RectF& rect) {
  return {Floor(rect.left), Floor(rect.top), Ceil(rect.right), Ceil(rect.bottom)};
}

}  // namespace gfx
