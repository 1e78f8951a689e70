// The flash chip: a disk that begins with a mark, and holds one firmware image.
#pragma once

#include <optional>
#include <string>

#include "platform/uefi/pool.h"
#include "platform/uefi/protocols/block_io.h"

namespace board {

class FlashChip {
 public:
  static std::optional<FlashChip> Find();

  // The board that the chip sits on.
  std::string Model() const;
  size_t Capacity() const;

  Result<PoolBuffer> ReadImage() const;
  EFI_STATUS Write(size_t offset, ByteSpan piece) const;
  // The chip holds no image while this is 0, so an interrupted update starts nothing half-written.
  EFI_STATUS SetImageSize(size_t size);

 private:
  struct Header {
    char mark[16];
    char model[24];
    uint64_t image_size;
  };

  explicit FlashChip(EFI_HANDLE disk);

  EFI_STATUS ReadAt(uint64_t position, MutableByteSpan bytes) const;
  EFI_STATUS WriteAt(uint64_t position, ByteSpan bytes) const;

  EFI_HANDLE disk_;
  EFI_BLOCK_IO_PROTOCOL* blocks_;
  Header header_{};
};

// The image in the chip, when it is complete and signed.
Result<PoolBuffer> ReadFlashedFirmware();

}  // namespace board
