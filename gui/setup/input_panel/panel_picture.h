// What the input panel's driver takes for the screen: a picture of just the panel's own area.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/uefi/protocols/graphics_output.h"

namespace setup {

// A rectangle of the screen as a caller of Blt gives it, which may lie anywhere. Its pixels are
// rows of `width`, back to back.
struct BltBlock {
  EFI_GRAPHICS_OUTPUT_BLT_PIXEL* pixels;
  size_t x;
  size_t y;
  size_t width;
  size_t height;
};

class PanelPicture {
 public:
  // Null until something is drawn.
  std::shared_ptr<const gfx::Bitmap> Get() const { return bitmap_; }

  // Both cut the block to `panel`, the picture's place on the screen. When that has a new size,
  // drawing starts from an empty picture.
  void Draw(const gfx::Rect& panel, const BltBlock& block);
  void Read(const gfx::Rect& panel, const BltBlock& block) const;

 private:
  bool Fits(const gfx::Rect& panel) const;

  std::shared_ptr<gfx::Bitmap> bitmap_;
};

}  // namespace setup
