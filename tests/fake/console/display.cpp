#include "tests/fake/console/display.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "tests/fake/core/paths.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

constexpr uint8_t kPciDevice = 1;

EFI_GRAPHICS_OUTPUT_MODE_INFORMATION Describe(Resolution resolution) {
  return {.HorizontalResolution = resolution.width,
          .VerticalResolution = resolution.height,
          .PixelFormat = PixelBltOnly,
          .PixelsPerScanLine = resolution.width};
}

// The top left corner of a rectangle in the frame buffer or in the caller's buffer.
struct Corner {
  Corner(void* base, size_t row_size, size_t x, size_t y)
      : bytes{static_cast<uint8_t*>(base) + y * row_size + x * sizeof(uint32_t)},
        stride{row_size} {}

  uint8_t* bytes;
  size_t stride;
};

void CopyRectangle(Corner to, Corner from, size_t width, size_t height) {
  const bool bottom_up = to.bytes > from.bytes;
  for (size_t i = 0; i < height; ++i) {
    const size_t row = bottom_up ? height - 1 - i : i;
    std::memmove(to.bytes + row * to.stride, from.bytes + row * from.stride,
                 width * sizeof(uint32_t));
  }
}

}  // namespace

Display::Display(Machine& machine, std::vector<Resolution> modes)
    : Device{machine}, modes_{std::move(modes)} {}

void Display::PowerOn() {
  ResetCounters();
  EnterMode(0);
  protocol_.Bind<&Display::QueryMode>(protocol_.QueryMode);
  protocol_.Bind<&Display::SetMode>(protocol_.SetMode);
  protocol_.Bind<&Display::Blt>(protocol_.Blt);
  protocol_.Mode = &mode_;

  Handles& handles = machine().handles();
  handle_ = handles.Install(protocol_.get(), handles.InstallDevicePath(PciPath(kPciDevice)));
  if (const EFI_HANDLE console = machine().system_table().ConsoleOutHandle) {
    handles.Install(protocol_.get(), console);
  }
}

gfx::Color Display::PixelAt(int x, int y) const {
  if (frame_.empty()) return gfx::kBlack;
  return gfx::WithAlpha(frame_.at(size_t{info_.PixelsPerScanLine} * y + x), gfx::kOpaque);
}

gfx::Bitmap Display::Screenshot() const {
  return Screenshot(
      {0, 0, static_cast<int>(resolution().width), static_cast<int>(resolution().height)});
}

gfx::Bitmap Display::Screenshot(const gfx::Rect& area) const {
  gfx::Bitmap picture = gfx::Bitmap::Create(area.Width(), area.Height()).value();
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) picture.Row(y)[x] = PixelAt(area.left + x, area.top + y);
  }
  return picture;
}

EFI_STATUS Display::QueryMode(uint32_t mode, size_t* size,
                              EFI_GRAPHICS_OUTPUT_MODE_INFORMATION** info) {
  if (mode >= modes_.size() || !size || !info) return EFI_INVALID_PARAMETER;
  *info = machine().pool().CopyArray(std::vector{Describe(modes_[mode])});
  *size = sizeof **info;
  return *info ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

EFI_STATUS Display::SetMode(uint32_t mode) {
  if (mode >= modes_.size()) return EFI_UNSUPPORTED;
  RETURN_IF_FAILED(set_mode_fault_.Next());
  EnterMode(mode);
  return EFI_SUCCESS;
}

EFI_STATUS Display::Blt(Pixel* buffer, EFI_GRAPHICS_OUTPUT_BLT_OPERATION operation, size_t source_x,
                        size_t source_y, size_t destination_x, size_t destination_y, size_t width,
                        size_t height, size_t bytes_per_row) {
  machine().events().RequireTpl(TPL_NOTIFY, "Blt");
  const Resolution screen = resolution();
  const auto on_screen = [&](size_t x, size_t y) {
    return width <= screen.width && x <= screen.width - width && height <= screen.height &&
           y <= screen.height - height;
  };
  const bool reads = operation == EfiBltVideoToBltBuffer || operation == EfiBltVideoToVideo;
  const bool writes = operation != EfiBltVideoToBltBuffer;
  if (width == 0 || height == 0 || (reads && !on_screen(source_x, source_y)) ||
      (writes && !on_screen(destination_x, destination_y))) {
    return EFI_INVALID_PARAMETER;
  }

  frame_.resize(size_t{screen.width} * screen.height);
  if (bytes_per_row == 0) bytes_per_row = width * sizeof(Pixel);
  const auto video = [&](size_t x, size_t y) {
    return Corner{frame_.data(), screen.width * sizeof(Pixel), x, y};
  };
  if (operation == EfiBltVideoFill) {
    std::vector row(width, std::bit_cast<uint32_t>(*buffer));
    CopyRectangle(video(destination_x, destination_y), {row.data(), 0, 0, 0}, width, height);
  } else {
    CopyRectangle(
        writes ? video(destination_x, destination_y)
               : Corner{buffer, bytes_per_row, destination_x, destination_y},
        reads ? video(source_x, source_y) : Corner{buffer, bytes_per_row, source_x, source_y},
        width, height);
  }
  if (writes) {
    ++blt_count_;
    blt_pixels_ += width * height;
  }
  return EFI_SUCCESS;
}

void Display::EnterMode(uint32_t mode) {
  info_ = Describe(modes_.at(mode));
  mode_ = {.MaxMode = static_cast<uint32_t>(modes_.size()),
           .Mode = mode,
           .Info = &info_,
           .SizeOfInfo = sizeof info_};
  frame_.clear();
}

}  // namespace fake
