// A picture in memory: premultiplied ARGB pixels, rows from top to bottom
// without padding.

#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace gfx {

class Bitmap {
 public:
  // Keeps pixel positions within 16.16 fixed point.
  static constexpr int kMaxSide = 32767;
  static constexpr size_t kMaxPixels = size_t{1} << 25;

  static constexpr bool IsValidSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<size_t>(width * height) <= kMaxPixels;
  }

  // A transparent bitmap. Nothing when the size is not valid or memory is
  // short.
  static std::optional<Bitmap> Create(int width, int height);

  // An empty bitmap: drawing it, or on it, does nothing.
  Bitmap() = default;
  Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }
  Bitmap& operator=(Bitmap&& other) noexcept;

  std::optional<Bitmap> Clone() const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  bool IsEmpty() const { return pixels_ == nullptr; }

  std::span<Pixel> Pixels() { return {pixels_.get(), Index(0, height_)}; }
  std::span<const Pixel> Pixels() const { return {pixels_.get(), Index(0, height_)}; }
  Pixel* Row(int y) { return pixels_.get() + Index(0, y); }
  const Pixel* Row(int y) const { return pixels_.get() + Index(0, y); }
  Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }

  // The owner's promise that every pixel is opaque, which lets a canvas copy
  // instead of blend.
  bool IsOpaque() const { return opaque_; }
  void SetOpaque(bool opaque) { opaque_ = opaque; }

  // Replaces every pixel, without blending.
  void Clear(Color color = kTransparent);

 private:
  struct FreePixels {
    void operator()(Pixel* pixels) const;
  };

  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }

  std::unique_ptr<Pixel[], FreePixels> pixels_;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
};

}  // namespace gfx
