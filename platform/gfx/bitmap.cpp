#include "platform/gfx/bitmap.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/gfx/raster/blend.h"

namespace gfx {

std::optional<Bitmap> Bitmap::Create(int width, int height) {
  if (!IsValidSize(width, height)) return std::nullopt;
  Bitmap bitmap;
  bitmap.width_ = width;
  bitmap.height_ = height;
  // Sizes come from files, so running out of memory must not be fatal as it is with `new`.
  bitmap.pixels_.reset(static_cast<Pixel*>(std::calloc(bitmap.Index(0, height), sizeof(Pixel))));
  if (bitmap.IsEmpty()) return std::nullopt;
  return bitmap;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  pixels_ = std::move(other.pixels_);
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  opaque_ = other.opaque_;
  return *this;
}

std::optional<Bitmap> Bitmap::Clone() const {
  auto copy = Create(width_, height_);
  if (!copy) return std::nullopt;
  std::memcpy(copy->pixels_.get(), pixels_.get(), Pixels().size_bytes());
  copy->opaque_ = opaque_;
  return copy;
}

void Bitmap::Clear(Color color) { FillRow(pixels_.get(), width_ * height_, Premultiply(color)); }

void Bitmap::FreePixels::operator()(Pixel* pixels) const { std::free(pixels); }

}  // namespace gfx
