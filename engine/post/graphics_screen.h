// The graphics output that POST draws on. Without one, every routine here does nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/geometry.h"
#include "platform/uefi/protocols/graphics_output.h"

namespace engine {

struct Resolution {
  int width = 0;
  int height = 0;

  gfx::Rect Bounds() const { return {0, 0, width, height}; }
  bool operator==(const Resolution&) const = default;
};

// Null while there is none.
EFI_GRAPHICS_OUTPUT_PROTOCOL* GraphicsOutput();
// Chooses the graphics output anew. A splitter alone, with no real display behind it, is none.
void PickGraphicsOutput();
// The first graphics output that is a real display; null when there is none.
EFI_HANDLE FindDisplayHandle();

// 0 x 0 without graphics output.
Resolution GetScreenResolution();
// Nothing for a mode that the output refuses to describe.
std::optional<Resolution> QueryModeResolution(EFI_GRAPHICS_OUTPUT_PROTOCOL& output, uint32_t mode);
void SetClosestGraphicsMode(Resolution wanted);
// Selects the first mode that is 1024 pixels wide, the width that setup is designed for.
void SetGopMode1024();

void ClearGraphicsScreen();
void FillScreenRectangle(const gfx::Rect& area, EFI_GRAPHICS_OUTPUT_BLT_PIXEL color);

// Copies the part of the image that lies on the screen, and returns that part's place.
gfx::Rect DrawOnScreen(const gfx::Bitmap& image, gfx::Point position);

// Nothing when the area is empty or cannot be read, or memory is short.
std::optional<gfx::Bitmap> CaptureScreen(const gfx::Rect& area = GetScreenResolution().Bounds());

}  // namespace engine
