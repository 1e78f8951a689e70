#include "gui/setup/input_panel/panel_picture.h"

#include <bit>
#include <utility>

namespace setup {
namespace {

using BltPixel = EFI_GRAPHICS_OUTPUT_BLT_PIXEL;

// Calls `visit` with each pixel of the block that lies on the picture, and the one beneath it.
template <class Visitor>
void ForEachSharedPixel(gfx::Bitmap& picture, const gfx::Rect& panel, const BltBlock& block,
                        const Visitor& visit) {
  constexpr size_t kLimit = gfx::Bitmap::kMaxSide;
  if (block.x > kLimit || block.y > kLimit || block.width > kLimit || block.height > kLimit) return;
  const auto area =
      gfx::Rect::FromSize(static_cast<int>(block.x), static_cast<int>(block.y),
                          static_cast<int>(block.width), static_cast<int>(block.height));
  const gfx::Rect shared = area.Intersection(panel);
  for (int y = shared.top; y < shared.bottom; ++y) {
    BltPixel* outside = block.pixels + (y - area.top) * block.width;
    gfx::Pixel* inside = picture.Row(y - panel.top);
    for (int x = shared.left; x < shared.right; ++x) {
      visit(outside[x - area.left], inside[x - panel.left]);
    }
  }
}

}  // namespace

bool PanelPicture::Fits(const gfx::Rect& panel) const {
  return bitmap_ && bitmap_->Width() == panel.Width() && bitmap_->Height() == panel.Height();
}

void PanelPicture::Draw(const gfx::Rect& panel, const BltBlock& block) {
  if (!Fits(panel)) {
    auto empty = gfx::Bitmap::Create(panel.Width(), panel.Height());
    if (!empty) return;
    bitmap_ = std::make_shared<gfx::Bitmap>(std::move(*empty));
  }
  // The fourth byte of a Blt pixel is no alpha.
  ForEachSharedPixel(*bitmap_, panel, block, [](const BltPixel& from, gfx::Pixel& to) {
    to = std::bit_cast<gfx::Pixel>(from) | gfx::kBlack;
  });
}

void PanelPicture::Read(const gfx::Rect& panel, const BltBlock& block) const {
  if (!Fits(panel)) return;
  ForEachSharedPixel(*bitmap_, panel, block, [](BltPixel& to, gfx::Pixel from) {
    to = std::bit_cast<BltPixel>(from & ~gfx::kBlack);
  });
}

}  // namespace setup
