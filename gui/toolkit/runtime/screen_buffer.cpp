#include "gui/toolkit/runtime/screen_buffer.h"

#include "platform/base/instance.h"

namespace toolkit {
namespace {

// Copies `area` between the screen and the same place in `bitmap`.
EFI_STATUS Blt(EFI_GRAPHICS_OUTPUT_PROTOCOL& output, EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation,
               const gfx::Bitmap& bitmap, const gfx::Rect& area) {
  auto* pixels = reinterpret_cast<EFI_GRAPHICS_OUTPUT_BLT_PIXEL*>(
      const_cast<gfx::Pixel*>(bitmap.Pixels().data()));
  return output.Blt(&output, pixels, operation, area.left, area.top, area.left, area.top,
                    area.Width(), area.Height(), bitmap.Width() * sizeof(gfx::Pixel));
}

}  // namespace

CScreenBuffer& CScreenBuffer::GetInstance() { return Instance<CScreenBuffer>(); }

void CScreenBuffer::Attach(EFI_GRAPHICS_OUTPUT_PROTOCOL* output) {
  output_ = output;
  saved_screen_.reset();
}

gfx::Rect CScreenBuffer::Bounds() const {
  if (!output_) return {};
  const auto& mode = *output_->Mode->Info;
  return {0, 0, static_cast<int>(mode.HorizontalResolution),
          static_cast<int>(mode.VerticalResolution)};
}

void CScreenBuffer::Flush(std::span<const gfx::Rect> rects, const gfx::Bitmap& pixels) {
  // A boot attempt may have left a mode of another size behind.
  const gfx::Rect shared = Bounds().Intersection(pixels.Bounds());
  for (const gfx::Rect& rect : rects) {
    const gfx::Rect area = rect.Intersection(shared);
    if (!area.IsEmpty()) Blt(*output_, EfiBltBufferToVideo, pixels, area);
  }
}

void CScreenBuffer::SaveScreen() {
  saved_screen_.reset();
  const gfx::Rect screen = Bounds();
  saved_screen_ = gfx::Bitmap::Create(screen.Width(), screen.Height());
  if (saved_screen_ && Failed(Blt(*output_, EfiBltVideoToBltBuffer, *saved_screen_, screen))) {
    saved_screen_.reset();
  }
}

void CScreenBuffer::RestoreScreen() {
  if (!saved_screen_) return;
  const gfx::Rect whole = saved_screen_->Bounds();
  Flush({&whole, 1}, *saved_screen_);
}

}  // namespace toolkit
