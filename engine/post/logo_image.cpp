#include "engine/post/logo_image.h"

#include <algorithm>

#include "platform/image/bmp.h"
#include "platform/image/jpeg.h"

namespace engine {
namespace {

constexpr int64_t kLogoPercent = 40;
constexpr int64_t kGoldenSectionPerMille = 382;

// Positions in the source of a scaled image have eight fraction bits.
constexpr int kOne = 256;

// Any offset beyond this is far off the screen, and sums of such offsets cannot overflow.
constexpr int64_t kMaxOffset = 1 << 20;

int BoundedOffset(int64_t offset) {
  return static_cast<int>(std::clamp(offset, -kMaxOffset, kMaxOffset));
}

bool IsLargeLogo(const gfx::Bitmap& image, Resolution screen) {
  return image.Width() > screen.width * kLogoPercent / 100 ||
         image.Height() > screen.height * kLogoPercent / 100;
}

gfx::Point PositionOf(const gfx::Bitmap& image, const Placement& placement, Resolution screen) {
  const int left = BoundedOffset(placement.x);
  const int top = BoundedOffset(placement.y);
  const int right = screen.width - image.Width() - left;
  const int bottom = screen.height - image.Height() - top;
  const int center = (screen.width - image.Width()) / 2;
  const int middle = (screen.height - image.Height()) / 2;

  using enum ImagePlacement;
  switch (placement.anchor) {
    case kCenterTop: return {center, top};
    case kRightTop: return {right, top};
    case kRightCenter: return {right, middle};
    case kRightBottom: return {right, bottom};
    case kCenterBottom: return {center, bottom};
    case kLeftBottom: return {left, bottom};
    case kLeftCenter: return {left, middle};
    case kCenter:
      return {center, IsLargeLogo(image, screen) ? middle : LogoTop(image.Height(), screen)};
    default: return {left, top};
  }
}

// Two neighbouring rows or columns of the source, and the share of the second.
struct Sample {
  int first;
  int second;
  int weight;
};

Sample SampleAt(int position, int source_length) {
  const int first = position / kOne;
  return {first, std::min(first + 1, source_length - 1), position % kOne};
}

gfx::Pixel Interpolate(const gfx::Bitmap& source, const Sample& x, const Sample& y) {
  gfx::Pixel result = gfx::Pixel{0xFF} << 24;
  for (const int shift : {0, 8, 16}) {
    const auto across = [&](int row) {
      const int left = static_cast<uint8_t>(source.At(x.first, row) >> shift);
      const int right = static_cast<uint8_t>(source.At(x.second, row) >> shift);
      return left * kOne + (right - left) * x.weight;
    };
    const int top = across(y.first);
    const int value = (top * kOne + (across(y.second) - top) * y.weight) / (kOne * kOne);
    result |= static_cast<gfx::Pixel>(value) << shift;
  }
  return result;
}

}  // namespace

Result<gfx::Bitmap> DecodeLogoImage(ByteSpan file) {
  if (HasBmpSignature(file)) return DecodeBmpImage(file);
  if (HasJpegSignature(file)) return DecodeJpegLogo(file);
  return EFI_UNSUPPORTED;
}

Resolution ScaledLogoSize(Resolution image, Resolution screen) {
  const auto share = [](int64_t length) { return length * kLogoPercent / 100; };
  const int64_t width = image.width;
  const int64_t height = image.height;
  if (share(screen.height) * width >= share(screen.width) * height) {
    return {static_cast<int>(share(screen.width)),
            static_cast<int>(share(screen.width * height) / width)};
  }
  return {static_cast<int>(share(screen.height * width) / height),
          static_cast<int>(share(screen.height))};
}

int LogoTop(int height, Resolution screen) {
  return static_cast<int>(screen.height * kGoldenSectionPerMille / 1000) - height / 2;
}

std::optional<gfx::Bitmap> ScaleImageBilinear(const gfx::Bitmap& source, Resolution size) {
  auto scaled = gfx::Bitmap::Create(size.width, size.height);
  if (!scaled) return std::nullopt;
  const int step_x = source.Width() * kOne / size.width;
  const int step_y = source.Height() * kOne / size.height;
  for (int row = 0; row < size.height; ++row) {
    const Sample y = SampleAt(row * step_y, source.Height());
    gfx::Pixel* out = scaled->Row(row);
    for (int column = 0; column < size.width; ++column) {
      out[column] = Interpolate(source, SampleAt(column * step_x, source.Width()), y);
    }
  }
  return scaled;
}

gfx::Rect DrawImageAtPlacement(const gfx::Bitmap& image, const Placement& placement) {
  return DrawOnScreen(image, PositionOf(image, placement, GetScreenResolution()));
}

}  // namespace engine
