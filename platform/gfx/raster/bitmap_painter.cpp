/*
 * Draws a bitmap row by row into the area that the surface grants. A plain move reads source rows
 * directly; a transform samples them through its inverse, after halving the bitmap as often as
 * strong shrinking calls for. Both end in DrawRow, which copies or blends at once when it can and
 * otherwise applies the colour matrix and then the clip mask to a scratch row.
 */
#include "platform/gfx/raster/bitmap_painter.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/raster/blend.h"
#include "platform/gfx/raster/sampler.h"

namespace gfx {
namespace {

constexpr int kMatrixFractionBits = 10;
constexpr size_t kMatrixColumns = 5;

// Two pictures that share an edge round it alike, so they meet without a gap or an overlap.
Rect NearestPixels(const RectF& rect) {
  return {Round(rect.left), Round(rect.top), Round(rect.right), Round(rect.bottom)};
}

// True when interpolation would skip source pixels in both directions.
bool ShrinksByHalf(const Transform& transform, const Rect& part) {
  // Comparing squares saves the roots: a scale of 0.4 gives 0.16 and passes, while exactly 0.5
  // does not.
  constexpr float kHalfSquared = 0.25F;
  return part.Width() > 1 && part.Height() > 1 &&
         transform.xx * transform.xx + transform.yx * transform.yx < kHalfSquared &&
         transform.xy * transform.xy + transform.yy * transform.yy < kHalfSquared;
}

}  // namespace

BitmapPainter::BitmapPainter(const Surface& surface, const BitmapPaint& paint)
    : surface_{surface}, alpha_{paint.alpha} {
  if (paint.color_matrix == nullptr) return;
  // A weight of 0.5 becomes 512. Round saturates at 1 << 20, which keeps the sums in Filter within
  // 32 bits.
  std::transform(paint.color_matrix->begin(), paint.color_matrix->end(), matrix_.emplace().begin(),
                 [](float weight) { return Round(weight * (1 << kMatrixFractionBits)); });
}

void BitmapPainter::DrawMoved(const Bitmap& bitmap, const Rect& part, Point offset) {
  const Rect area = surface_.Claim(part.Offset(offset.x, offset.y));
  for (int y = area.top; y < area.bottom; ++y) {
    // Subtracting the offset leads back to the source: if a picture moved by 10 is clipped at x =
    // 13, its row starts at column 3.
    DrawRow(area.left, y, area.Width(), bitmap.Row(y - offset.y) + (area.left - offset.x),
            bitmap.IsOpaque());
  }
}

void BitmapPainter::DrawTransformed(const Bitmap& bitmap, const Rect& part,
                                    const Transform& transform) {
  // An upright picture ends on whole pixels; a turned one fades out along its edges.
  const bool upright = transform.IsAxisAligned();
  const Rect covered = upright ? NearestPixels(transform.Map(ToRectF(part)))
                               : RoundOut(transform.Map(ToRectF(part).Outset(0.5F)));
  const Rect area = surface_.Claim(covered);
  const auto inverse = transform.Inverse();
  // A transform that flattens the picture has no inverse and draws nothing.
  if (area.IsEmpty() || !inverse) return;

  if (ShrinksByHalf(transform, part)) {
    if (const auto half = HalveBitmap(bitmap, part)) {
      // `enlarge` stretches the half back over `part`, so the picture lands in the same place
      // while the remaining scale doubles: 0.2 becomes 0.4, is halved again and ends at 0.8.
      const Transform enlarge = Transform::Between(half->Bounds(), part);
      return DrawTransformed(*half, half->Bounds(), transform * enlarge);
    }
  }

  const Sampler sampler{bitmap, part, *inverse, upright ? Edges::kRepeated : Edges::kTransparent};
  std::vector<Pixel> row(static_cast<size_t>(area.Width()));
  for (int y = area.top; y < area.bottom; ++y) {
    sampler.SampleRow({area.left, y}, row);
    // A turned picture has transparent edges even when its bitmap is opaque, so it must be
    // blended.
    DrawRow(area.left, y, area.Width(), row.data(), upright && bitmap.IsOpaque());
  }
}

void BitmapPainter::DrawRow(int x, int y, int count, const Pixel* source, bool opaque) {
  Pixel* destination = surface_.bitmap.Row(y) + x;
  if (!matrix_ && !surface_.clip.mask) {
    if (opaque && alpha_ == kOpaque) {
      std::memcpy(destination, source, static_cast<size_t>(count) * sizeof(Pixel));
    } else {
      BlendRow(destination, count, source, alpha_);
    }
    return;
  }

  // The source may be the bitmap's own memory, so the changes are made in a copy.
  filtered_.assign(source, source + count);
  if (matrix_) {
    for (Pixel& pixel : filtered_) pixel = Filter(pixel);
  }
  // The mask comes after the matrix; the other way round, an alpha offset could raise pixels that
  // the clip had faded.
  if (surface_.clip.mask) {
    const uint8_t* coverage = surface_.clip.mask->From(x, y);
    for (Pixel& pixel : filtered_) pixel = ScalePixel(pixel, *coverage++);
  }
  BlendRow(destination, count, filtered_.data(), alpha_);
}

Pixel BitmapPainter::Filter(Pixel pixel) const {
  // An alpha offset must not give a body to what is not there.
  if (pixel == 0) return 0;
  // The weights apply to plain colours, not to ones multiplied by alpha.
  const Color color = Unpremultiply(pixel);
  const auto channel = [&](size_t row) {
    const int32_t* weights = &(*matrix_)[row * kMatrixColumns];
    // Red 200 at weight 0.5 with offset 10 gives 102400 + 10240, which rounds to 110.
    const int32_t sum = weights[0] * RedOf(color) + weights[1] * GreenOf(color) +
                        weights[2] * BlueOf(color) + weights[3] * AlphaOf(color) + weights[4];
    constexpr int32_t kHalf = 1 << (kMatrixFractionBits - 1);
    return static_cast<uint32_t>(std::clamp((sum + kHalf) >> kMatrixFractionBits, 0, 255));
  };
  // The matrix rows are in the order red, green, blue, alpha, but Argb takes alpha first.
  return Premultiply(Argb(channel(3), channel(0), channel(1), channel(2)));
}

}  // namespace gfx
