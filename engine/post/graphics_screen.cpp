#include "engine/post/graphics_screen.h"

#include <cstdlib>

#include "platform/base/instance.h"
#include "platform/uefi/pool.h"
#include "platform/uefi/protocol.h"

namespace engine {
namespace {

constexpr int kSetupWidth = 1024;

struct GraphicsScreen {
  EFI_GRAPHICS_OUTPUT_PROTOCOL* graphics_output = nullptr;
};

Resolution ResolutionOf(const EFI_GRAPHICS_OUTPUT_MODE_INFORMATION& info) {
  return {static_cast<int>(info.HorizontalResolution), static_cast<int>(info.VerticalResolution)};
}

// Opaque bitmap pixels and Blt pixels are the same bytes. Blt takes no const buffer.
EFI_GRAPHICS_OUTPUT_BLT_PIXEL* BltBufferOf(const gfx::Bitmap& image) {
  return reinterpret_cast<EFI_GRAPHICS_OUTPUT_BLT_PIXEL*>(const_cast<gfx::Pixel*>(image.Row(0)));
}

}  // namespace

EFI_GRAPHICS_OUTPUT_PROTOCOL* GraphicsOutput() {
  return Instance<GraphicsScreen>().graphics_output;
}

EFI_HANDLE FindDisplayHandle() {
  for (const EFI_HANDLE handle : LocateHandles<EFI_GRAPHICS_OUTPUT_PROTOCOL>()) {
    if (HandleHasProtocol(handle, EFI_DEVICE_PATH_PROTOCOL::kGuid)) return handle;
  }
  return nullptr;
}

void PickGraphicsOutput() {
  Instance<GraphicsScreen>().graphics_output =
      FindDisplayHandle() ? LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>() : nullptr;
}

Resolution GetScreenResolution() {
  const auto* output = GraphicsOutput();
  if (output == nullptr || output->Mode->Info == nullptr) return {};
  return ResolutionOf(*output->Mode->Info);
}

std::optional<Resolution> QueryModeResolution(EFI_GRAPHICS_OUTPUT_PROTOCOL& output, uint32_t mode) {
  size_t size = 0;
  EFI_GRAPHICS_OUTPUT_MODE_INFORMATION* info = nullptr;
  if (Failed(output.QueryMode(&output, mode, &size, &info))) return std::nullopt;
  const PoolPtr<EFI_GRAPHICS_OUTPUT_MODE_INFORMATION> owned_info{info};
  return ResolutionOf(*info);
}

void SetClosestGraphicsMode(Resolution wanted) {
  auto* output = GraphicsOutput();
  if (output == nullptr) return;
  std::optional<uint32_t> closest;
  int least_distance = 0;
  for (uint32_t mode = 0; mode < output->Mode->MaxMode; ++mode) {
    const auto size = QueryModeResolution(*output, mode);
    if (!size) continue;
    const int distance =
        std::abs(size->width - wanted.width) + std::abs(size->height - wanted.height);
    if (closest && distance >= least_distance) continue;
    closest = mode;
    least_distance = distance;
  }
  if (closest) output->SetMode(output, *closest);
}

void SetGopMode1024() {
  auto* output = GraphicsOutput();
  if (output == nullptr) return;
  for (uint32_t mode = 0; const auto size = QueryModeResolution(*output, mode); ++mode) {
    if (size->width != kSetupWidth) continue;
    output->SetMode(output, mode);
    return;
  }
}

void ClearGraphicsScreen() { FillScreenRectangle(GetScreenResolution().Bounds(), {}); }

void FillScreenRectangle(const gfx::Rect& area, EFI_GRAPHICS_OUTPUT_BLT_PIXEL color) {
  const gfx::Rect visible = area.Intersection(GetScreenResolution().Bounds());
  if (visible.IsEmpty()) return;
  GraphicsOutput()->Blt(GraphicsOutput(), &color, EfiBltVideoFill, 0, 0, visible.left, visible.top,
                        visible.Width(), visible.Height(), 0);
}

gfx::Rect DrawOnScreen(const gfx::Bitmap& image, gfx::Point position) {
  const gfx::Rect visible =
      image.Bounds().Offset(position.x, position.y).Intersection(GetScreenResolution().Bounds());
  if (visible.IsEmpty()) return {};
  GraphicsOutput()->Blt(GraphicsOutput(), BltBufferOf(image), EfiBltBufferToVideo,
                        visible.left - position.x, visible.top - position.y, visible.left,
                        visible.top, visible.Width(), visible.Height(),
                        image.Width() * sizeof(gfx::Pixel));
  return visible;
}

std::optional<gfx::Bitmap> CaptureScreen(const gfx::Rect& area) {
  auto* output = GraphicsOutput();
  if (output == nullptr) return std::nullopt;
  auto image = gfx::Bitmap::Create(area.Width(), area.Height());
  if (!image || Failed(output->Blt(output, BltBufferOf(*image), EfiBltVideoToBltBuffer, area.left,
                                   area.top, 0, 0, area.Width(), area.Height(), 0))) {
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
