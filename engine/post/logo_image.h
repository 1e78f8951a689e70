// Decoding, scaling and placing the pictures of the POST screen.
#pragma once

#include <cstdint>

#include "engine/post/graphics_screen.h"
#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/protocols/post_screen_services.h"

namespace engine {

struct Placement {
  ImagePlacement anchor = ImagePlacement::kLeftTop;
  int64_t x = 0;
  int64_t y = 0;
};

// A BMP or a baseline JPEG file; EFI_UNSUPPORTED for anything else.
Result<gfx::Bitmap> DecodeLogoImage(ByteSpan file);

// The largest size of the image's shape within four tenths of the screen's width and height.
Resolution ScaledLogoSize(Resolution image, Resolution screen);

// The row at which a logo of that height is centred on the screen's golden section.
int LogoTop(int height, Resolution screen);

// Nothing for an empty size and when memory is short.
std::optional<gfx::Bitmap> ScaleImageBilinear(const gfx::Bitmap& source, Resolution size);

// Returns the part of the screen that was drawn, which may be empty.
gfx::Rect DrawImageAtPlacement(const gfx::Bitmap& image, const Placement& placement);

}  // namespace engine
