// The graphics output and its frame buffer.
#pragma once

#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

struct Resolution {
  uint32_t width;
  uint32_t height;
  bool operator==(const Resolution&) const = default;
};

class Display : public Device {
 public:
  // The first mode is the one at power-on.
  Display(Machine& machine, std::vector<Resolution> modes);
  void PowerOn() override;

  Resolution resolution() const { return modes_[mode_.Mode]; }
  // Pixels are opaque.
  gfx::Color PixelAt(int x, int y) const;
  gfx::Bitmap Screenshot() const;
  gfx::Bitmap Screenshot(const gfx::Rect& area) const;
  EFI_HANDLE handle() const { return handle_; }

  // The Blt calls that changed the screen, and the pixels that they covered.
  size_t blt_count() const { return blt_count_; }
  size_t blt_pixels() const { return blt_pixels_; }
  void ResetCounters() { blt_count_ = blt_pixels_ = 0; }
  Fault& set_mode_fault() { return set_mode_fault_; }

 private:
  using Pixel = EFI_GRAPHICS_OUTPUT_BLT_PIXEL;

  EFI_STATUS QueryMode(uint32_t mode, size_t* size, EFI_GRAPHICS_OUTPUT_MODE_INFORMATION** info);
  EFI_STATUS SetMode(uint32_t mode);
  EFI_STATUS Blt(Pixel* buffer, EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                 size_t source_y, size_t destination_x, size_t destination_y, size_t width,
                 size_t height, size_t bytes_per_row);
  void EnterMode(uint32_t mode);

  Interface<EFI_GRAPHICS_OUTPUT_PROTOCOL> protocol_{this};
  std::vector<Resolution> modes_;
  EFI_GRAPHICS_OUTPUT_PROTOCOL_MODE mode_{};
  EFI_GRAPHICS_OUTPUT_MODE_INFORMATION info_{};
  // Empty, and so black, until the first Blt: most tests never draw.
  std::vector<uint32_t> frame_;
  EFI_HANDLE handle_ = nullptr;
  size_t blt_count_ = 0;
  size_t blt_pixels_ = 0;
  Fault set_mode_fault_;
};

}  // namespace fake
