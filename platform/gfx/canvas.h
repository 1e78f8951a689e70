// Draws anti-aliased shapes, bitmaps and text into a bitmap, through a
// transform and a clip.
//
//   gfx::Canvas canvas{bitmap};
//   canvas.FillRoundRect({10, 10, 90, 50}, 5, {.color = 0x80ffffff});

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/clip.h"
#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/paint.h"
#include "platform/gfx/path.h"
#include "platform/gfx/transform.h"

namespace gfx {

struct Surface;

class Canvas {
 public:
  // `target` must outlive the canvas and keep its size.
  explicit Canvas(Bitmap& target);

  Bitmap& Target() { return *target_; }
  // A box, in the target's pixels, around all that this canvas has drawn. Clearing to transparent
  // does not count.
  const Rect& DrawnBounds() const { return drawn_; }

  // Pushes and pops the transform and the clip. See also ScopedCanvasState.
  void Save();
  void Restore();

  void Translate(float dx, float dy);
  void Scale(float x_factor, float y_factor);
  // Clockwise.
  void Rotate(float degrees, PointF pivot);

  // Clips only ever narrow. ClipDeviceRect is in the target's pixels, whatever
  // the transform.
  void ClipRect(const Rect& rect);
  void ClipDeviceRect(const Rect& rect);
  void ClipPath(const Path& path);
  const Rect& DeviceClipBounds() const { return state_.clip.bounds; }

  // Replaces the pixels within the clip's bounds, without blending.
  void Clear(Color color = kTransparent);

  void FillRect(const Rect& rect, const Paint& paint);
  // A radius of 0 or less gives a plain rectangle. A stroke is centred on the
  // edge.
  void FillRoundRect(const RectF& rect, float radius, const Paint& paint);
  void StrokeRoundRect(const RectF& rect, float radius, const Paint& paint);
  void FillPath(const Path& path, const Paint& paint);

  // A level or upright line of width 0 fills exactly the pixels that its
  // coordinates name.
  void DrawLine(PointF from, PointF to, const Paint& paint);
  void DrawPolyline(std::span<const PointF> points, const Paint& paint);

  void DrawBitmap(const Bitmap& bitmap, Point top_left, const BitmapPaint& paint = {});
  // Stretches the part `source` of `bitmap` onto `destination`.
  void DrawBitmapRect(const Bitmap& bitmap, const Rect& source, const Rect& destination,
                      const BitmapPaint& paint = {});

  // `origin` is the left end of the baseline.
  void DrawGlyph(char32_t code_point, PointF origin, const Font& font, const Paint& paint);
  void DrawText(std::u16string_view text, PointF origin, const Font& font, const Paint& paint);

 private:
  struct State {
    Transform transform;
    Clip clip;
    // Set while the transform only moves by whole pixels, which needs no
    // floating point.
    std::optional<Point> offset = Point{};
  };

  Surface ClippedSurface();
  void Concatenate(const Transform& transform);
  float ScaleFactor() const;
  float StrokeWidth(const Paint& paint) const;
  Paint DevicePaint(const Paint& paint) const;
  void DrawRoundRect(const RectF& rect, float radius, float outline_width, const Paint& paint);

  Bitmap* target_;
  Rect drawn_;
  State state_;
  std::vector<State> saved_;
};

// Restores a canvas's transform and clip at the end of a scope.
class ScopedCanvasState {
 public:
  explicit ScopedCanvasState(Canvas& canvas) : canvas_{canvas} { canvas_.Save(); }
  ScopedCanvasState(const ScopedCanvasState&) = delete;
  ScopedCanvasState& operator=(const ScopedCanvasState&) = delete;
  ~ScopedCanvasState() { canvas_.Restore(); }

 private:
  Canvas& canvas_;
};

}  // namespace gfx
