// The real screen: copies parts of the back buffer to it, and saves and restores all of it.

#pragma once

#include <optional>
#include <span>

#include "platform/gfx/bitmap.h"
#include "platform/uefi/protocols/graphics_output.h"

namespace toolkit {

class CScreenBuffer {
 public:
  static CScreenBuffer& GetInstance();

  // Forgets a saved screen. Without a graphics output every operation does nothing.
  void Attach(EFI_GRAPHICS_OUTPUT_PROTOCOL* output);

  // The size of the current mode.
  gfx::Rect Bounds() const;

  // Copies each rectangle of `pixels` to the same place on the screen.
  void Flush(std::span<const gfx::Rect> rects, const gfx::Bitmap& pixels);

  // The copy can be restored any number of times, until the next save replaces it.
  void SaveScreen();
  void RestoreScreen();

 private:
  EFI_GRAPHICS_OUTPUT_PROTOCOL* output_ = nullptr;
  std::optional<gfx::Bitmap> saved_screen_;
};

}  // namespace toolkit
