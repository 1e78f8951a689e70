#include "platform/gfx/raster/sampler.h"

#include <algorithm>

namespace gfx {
namespace {

constexpr int kFractionBits = 24;
constexpr int kWeightBits = 8;
constexpr uint32_t kFullWeight = 1 << kWeightBits;

// `to_weight` parts of 256 from `to`, the rest from `from`.
Pixel Mix(Pixel from, Pixel to, uint32_t to_weight) {
  if (from == to) return from;
  const uint64_t sum = ToLanes(from) * (kFullWeight - to_weight) + ToLanes(to) * to_weight;
  return FromHighBytes(sum + kLaneHalves);
}

uint32_t WeightOf(int64_t position) {
  return static_cast<uint32_t>(position >> (kFractionBits - kWeightBits)) % kFullWeight;
}

}  // namespace

Sampler::Sampler(const Bitmap& bitmap, const Rect& part, const Transform& to_bitmap, Edges edges)
    : bitmap_{bitmap},
      part_{part},
      edges_{edges},
      step_right_{ToFixed({to_bitmap.xx, to_bitmap.yx})},
      step_down_{ToFixed({to_bitmap.xy, to_bitmap.yy})} {
  // Both grids have their colours at the centres of the pixels.
  const PointF center = to_bitmap.Map(PointF{0.5F, 0.5F});
  origin_ = ToFixed({center.x - 0.5F, center.y - 0.5F});
}

void Sampler::SampleRow(Point start, std::span<Pixel> row) const {
  int64_t x = origin_.x + start.x * step_right_.x + start.y * step_down_.x;
  int64_t y = origin_.y + start.x * step_right_.y + start.y * step_down_.y;
  for (Pixel& pixel : row) {
    const int64_t left = x >> kFractionBits;
    const int64_t top = y >> kFractionBits;
    const uint32_t across = WeightOf(x);
    if (left >= part_.left && left + 1 < part_.right && top >= part_.top &&
        top + 1 < part_.bottom) {
      const Pixel* upper = bitmap_.Row(static_cast<int>(top)) + left;
      const Pixel* lower = upper + bitmap_.Width();
      pixel = Mix(Mix(upper[0], upper[1], across), Mix(lower[0], lower[1], across), WeightOf(y));
    } else {
      pixel = Mix(Mix(At(left, top), At(left + 1, top), across),
                  Mix(At(left, top + 1), At(left + 1, top + 1), across), WeightOf(y));
    }
    x += step_right_.x;
    y += step_right_.y;
  }
}

Sampler::FixedPoint Sampler::ToFixed(PointF point) {
  const auto fixed = [](float value) {
    constexpr auto kLimit = static_cast<float>(kMaxCoordinate);
    const float limited = value > -kLimit ? std::min(value, kLimit) : -kLimit;
    return static_cast<int64_t>(limited * (1 << kFractionBits));
  };
  return {fixed(point.x), fixed(point.y)};
}

Pixel Sampler::At(int64_t x, int64_t y) const {
  const auto nearest_x = static_cast<int>(std::clamp<int64_t>(x, part_.left, part_.right - 1));
  const auto nearest_y = static_cast<int>(std::clamp<int64_t>(y, part_.top, part_.bottom - 1));
  if (edges_ == Edges::kTransparent && (nearest_x != x || nearest_y != y)) return 0;
  return bitmap_.At(nearest_x, nearest_y);
}

std::optional<Bitmap> HalveBitmap(const Bitmap& bitmap, const Rect& part) {
  auto half = Bitmap::Create((part.Width() + 1) / 2, (part.Height() + 1) / 2);
  if (!half) return std::nullopt;
  half->SetOpaque(bitmap.IsOpaque());
  const Sampler sampler{bitmap, part, Transform::Between(half->Bounds(), part), Edges::kRepeated};
  for (int y = 0; y < half->Height(); ++y) {
    sampler.SampleRow({0, y}, {half->Row(y), static_cast<size_t>(half->Width())});
  }
  return half;
}

}  // namespace gfx
