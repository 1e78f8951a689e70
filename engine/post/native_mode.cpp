#include "engine/post/native_mode.h"

#include "engine/post/graphics_screen.h"
#include "engine/post/post_screen.h"
#include "platform/base/bytes.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/edid_active.h"

namespace engine {
namespace {

constexpr Resolution kFallbackResolution{1024, 768};

// The base block of an EDID, up to the size of its first detailed timing.
struct EdidBlock {
  static constexpr uint8_t kFirstTimingIsPreferred = 0x02;

  struct Extent {
    uint8_t active_low;
    uint8_t blanking_low;
    uint8_t high_nibbles;  // The upper one belongs to the active size.

    int Active() const { return active_low | (high_nibbles >> 4) << 8; }
  };

  uint8_t identification[24];
  uint8_t features;
  uint8_t colors_and_standard_timings[29];
  uint16_t pixel_clock;
  Extent horizontal;
  Extent vertical;
  uint8_t rest[66];
};
static_assert(offsetof(EdidBlock, horizontal) == 56);
static_assert(sizeof(EdidBlock) == 128);

std::optional<Resolution> NativeResolution(const EFI_EDID_ACTIVE_PROTOCOL* edid) {
  if (edid == nullptr || edid->Edid == nullptr || edid->SizeOfEdid < sizeof(EdidBlock)) {
    return std::nullopt;
  }
  const auto block = FromBytes<EdidBlock>({edid->Edid, sizeof(EdidBlock)});
  const Resolution native{block.horizontal.Active(), block.vertical.Active()};
  if ((block.features & EdidBlock::kFirstTimingIsPreferred) == 0 || native.Bounds().IsEmpty()) {
    return std::nullopt;
  }
  return native;
}

bool SameShape(Resolution a, Resolution b) {
  return int64_t{a.width} * b.height == int64_t{a.height} * b.width;
}

std::optional<uint32_t> ChooseMode(EFI_GRAPHICS_OUTPUT_PROTOCOL& output,
                                   std::optional<Resolution> native) {
  std::optional<uint32_t> same_shape;
  std::optional<uint32_t> fallback;
  for (uint32_t mode = 0; mode < output.Mode->MaxMode; ++mode) {
    const auto size = QueryModeResolution(output, mode);
    if (!size) continue;
    if (size == native) return mode;
    if (native && SameShape(*size, *native)) same_shape = mode;
    if (size == kFallbackResolution) fallback = mode;
  }
  return same_shape ? same_shape : fallback;
}

}  // namespace

void SetGopModeFromEdid() {
  const EFI_HANDLE display = FindDisplayHandle();
  if (display == nullptr) return;
  const auto* edid = HandleProtocol<EFI_EDID_ACTIVE_PROTOCOL>(display);
  if (edid != nullptr && !IsNativeLogoMode()) return;

  auto& output = *HandleProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>(display);
  if (const auto mode = ChooseMode(output, NativeResolution(edid))) {
    output.SetMode(&output, *mode);
    ClearGraphicsScreen();
  }
}

}  // namespace engine
