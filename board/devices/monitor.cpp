#include "board/devices/monitor.h"

#include "board/image.h"
#include "platform/base/bytes.h"
#include "platform/base/instance.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/edid_active.h"
#include "platform/uefi/protocols/graphics_output.h"

namespace board {
namespace {

constexpr uint8_t kFirstTimingIsPreferred = 0x02;

// The active pixels of one direction of a detailed timing. The blanking is left at zero.
struct ActiveSize {
  uint8_t low = 0;
  uint8_t blanking_low = 0;
  uint8_t high_nibbles = 0;
};

struct Edid {
  uint8_t signature[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  uint8_t product[10] = {};
  uint8_t version[2] = {1, 4};
  uint8_t display[4] = {};
  uint8_t features = kFirstTimingIsPreferred;
  uint8_t colours_and_standard_timings[29] = {};
  uint16_t pixel_clock = 6500;  // In 10 kHz; 0 would mean that this is no timing.
  ActiveSize width;
  ActiveSize height;
  uint8_t further_descriptors[65] = {};
  uint8_t checksum = 0;
};
static_assert(sizeof(Edid) == 128 && offsetof(Edid, features) == 24 && offsetof(Edid, width) == 56);

struct Monitor {
  Edid edid;
  EFI_EDID_ACTIVE_PROTOCOL protocol{sizeof edid, BytesOf(edid).data()};
};

ActiveSize ToActiveSize(uint32_t pixels) {
  return {.low = static_cast<uint8_t>(pixels),
          .high_nibbles = static_cast<uint8_t>(pixels >> 8 << 4)};
}

}  // namespace

EFI_STATUS InstallMonitor() {
  for (const EFI_HANDLE card : LocateHandles<EFI_GRAPHICS_OUTPUT_PROTOCOL>()) {
    // The console's own graphics output stands for all cards and has no path.
    if (!HandleHasProtocol(card, EFI_DEVICE_PATH_PROTOCOL::kGuid)) continue;
    if (HandleHasProtocol(card, EFI_EDID_ACTIVE_PROTOCOL::kGuid)) return EFI_SUCCESS;
    const auto& mode = *HandleProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>(card)->Mode->Info;
    auto& [edid, protocol] = Instance<Monitor>();
    edid.width = ToActiveSize(mode.HorizontalResolution);
    edid.height = ToActiveSize(mode.VerticalResolution);
    edid.checksum -= SumBytes(BytesOf(edid));
    return Publish(protocol, card);
  }
  return EFI_NOT_FOUND;
}

}  // namespace board
