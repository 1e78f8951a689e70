/*
 * Publishes a flash protocol whose operations check an image against the chip and write it in
 * pieces. The operations receive a bare pointer, so they get the length from the image's own
 * header and the driver object by locating the protocol. Progress and errors reach the caller
 * through the pointers in the info structure, which is why a driver must stay at one address once
 * it is published.
 */
#include "board/flash/flash_driver.h"

#include <algorithm>
#include <memory>

#include "board/flash/flash_chip.h"
#include "board/flash/signature.h"
#include "board/image.h"
#include "platform/base/format.h"
#include "platform/base/instance.h"
#include "platform/protocols/flash.h"
#include "platform/uefi/event.h"
#include "platform/uefi/firmware_formats.h"
#include "platform/uefi/protocol.h"

namespace board {
namespace {

constexpr uint32_t kDone = 0;
constexpr uint32_t kRefused = 1;
constexpr uint32_t kPieces = 64;
// A real chip takes its time, and the user gets to see the progress bar move.
constexpr size_t kMsPerPiece = 30;

// The operations are not told the size: an image is one volume and its signature.
ByteSpan WholeImage(const void* image) {
  const auto header =
      FromBytes<EFI_FIRMWARE_VOLUME_HEADER>(BytesAt(image, sizeof(EFI_FIRMWARE_VOLUME_HEADER)));
  // Without the signature the length field means nothing. The empty result makes the check refuse
  // and the write fail.
  if (header.Signature != EFI_FIRMWARE_VOLUME_HEADER::kSignature) return {};
  // A volume of 1048576 bytes gives 1048576 + 256 = 1048832.
  return BytesAt(image, header.FvLength + kSignatureSize);
}

class FlashDriver : public FLASH_PROTOCOL {
 public:
  explicit FlashDriver(FirmwareIdentity identity)
      : FLASH_PROTOCOL{.info = &info_, .Flash = OnFlash, .Check = OnCheck},
        identity_{std::move(identity)} {}

 private:
  // The operations have no `self`, but only one flash driver is installed at a time.
  static FlashDriver& Installed() {
    // The downcast holds only while the located protocol is one of these objects.
    return *static_cast<FlashDriver*>(LocateProtocol<FLASH_PROTOCOL>());
  }

  static uint32_t EFIAPI OnCheck(const void* image, FlashProgressFunction, uint32_t) {
    const auto chip = FlashChip::Find();
    const size_t size = WholeImage(image).size();
    const bool fits = chip && chip->Model() == Installed().identity_.model && size != 0 &&
                      size <= chip->Capacity();
    return fits ? kDone : kRefused;
  }

  static uint32_t EFIAPI OnFlash(const void* image, FlashProgressFunction progress, uint32_t) {
    FlashDriver& driver = Installed();
    const EFI_STATUS status = driver.Write(WholeImage(image), progress);
    // Counts as a reset for the next run, also after a failure midway: the write loop runs only
    // while this is above 0.
    driver.remaining_work_ = kPieces;
    driver.error_text_ = FormatAscii("The flash chip cannot be written (%r).", status);
    // Assigning the text can move its characters, so the pointer is renewed each time.
    driver.info_.error_text = driver.error_text_.c_str();
    return Failed(status) ? kRefused : kDone;
  }

  EFI_STATUS Write(ByteSpan image, FlashProgressFunction progress) {
    auto chip = FlashChip::Find();
    if (!chip || image.empty()) return EFI_NOT_FOUND;
    RETURN_IF_FAILED(chip->SetImageSize(0));
    // The + 1 makes up for the division rounding down, so 64 pieces are enough to cover the image.
    // For 1048832 bytes, 16388 + 1 is rounded up to 20480, which fills 52 pieces.
    const size_t piece_size = AlignUp(image.size() / kPieces + 1, EFI_PAGE_SIZE);
    for (size_t offset = 0; remaining_work_ > 0;
         offset = std::min(offset + piece_size, image.size())) {
      const ByteSpan piece = image.subspan(offset, std::min(piece_size, image.size() - offset));
      // Once the offset has reached the end, the remaining rounds write nothing but still count
      // down, so progress ends at 0 for small images too.
      if (!piece.empty()) RETURN_IF_FAILED(chip->Write(offset, piece));
      StallMs(kMsPerPiece);
      --remaining_work_;
      progress();
    }
    return chip->SetImageSize(image.size());
  }

  // Must stay declared before the info structure, whose initializers take pointers into these
  // strings.
  FirmwareIdentity identity_;
  uint32_t mode_ = 0;
  uint32_t remaining_work_ = kPieces;
  std::string error_text_;
  FlashInfo info_{.version_major = identity_.version_major.c_str(),
                  .version_minor = identity_.version_minor.c_str(),
                  .date = identity_.date.c_str(),
                  .mode = &mode_,
                  .remaining_work = &remaining_work_,
                  .model = identity_.model.c_str()};
};

}  // namespace

EFI_STATUS InstallFlashDriver(FirmwareIdentity identity) {
  // Each driver has its own allocation, so growing the vector does not move one that is already
  // published.
  auto& drivers = Instance<std::vector<std::unique_ptr<FlashDriver>>>();
  return Publish<FLASH_PROTOCOL>(
      *drivers.emplace_back(std::make_unique<FlashDriver>(std::move(identity))));
}

}  // namespace board
