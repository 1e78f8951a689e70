/*
 * Finds the disk that serves as the flash chip by the mark at its start, then reads and writes a
 * header at position 0 and an image at a fixed offset behind it. Find returns a chip with its
 * header loaded, and the model and image size come from that copy. SetImageSize changes the copy
 * and the disk together.
 */
#include "board/flash/flash_chip.h"

#include "board/flash/signature.h"
#include "platform/base/text.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/disk_io.h"

namespace board {
namespace {

constexpr std::string_view kMark = "TAVO FLASH CHIP";
constexpr size_t kImageOffset = 4096;

}  // namespace

FlashChip::FlashChip(EFI_HANDLE disk)
    : disk_{disk}, blocks_{HandleProtocol<EFI_BLOCK_IO_PROTOCOL>(disk)} {}

std::optional<FlashChip> FlashChip::Find() {
  for (EFI_HANDLE disk : LocateHandles<EFI_DISK_IO_PROTOCOL>()) {
    FlashChip chip{disk};
    // A partition has its own position 0 and could show the mark too, so only whole, fixed disks
    // count.
    if (!chip.blocks_ || chip.blocks_->Media->RemovableMedia ||
        chip.blocks_->Media->LogicalPartition)
      continue;
    if (Failed(chip.ReadAt(0, MutableBytesOf(chip.header_)))) continue;
    if (AsciiFromBytes(BytesOf(chip.header_.mark)) == kMark) return chip;
  }
  return std::nullopt;
}

std::string FlashChip::Model() const { return AsciiFromBytes(BytesOf(header_.model)); }

size_t FlashChip::Capacity() const {
  // LastBlock is an index, hence the + 1: with LastBlock 8191 and 512-byte blocks, 4194304 - 4096
  // leaves 4190208 bytes.
  return (blocks_->Media->LastBlock + 1) * blocks_->Media->BlockSize - kImageOffset;
}

EFI_STATUS FlashChip::ReadAt(uint64_t position, MutableByteSpan bytes) const {
  auto* disk = HandleProtocol<EFI_DISK_IO_PROTOCOL>(disk_);
  return disk->ReadDisk(disk, blocks_->Media->MediaId, position, bytes.size(), bytes.data());
}

EFI_STATUS FlashChip::WriteAt(uint64_t position, ByteSpan bytes) const {
  auto* disk = HandleProtocol<EFI_DISK_IO_PROTOCOL>(disk_);
  return disk->WriteDisk(disk, blocks_->Media->MediaId, position, bytes.size(), bytes.data());
}

Result<PoolBuffer> FlashChip::ReadImage() const {
  // The size comes from the disk, so it is checked before it decides how much to allocate and
  // read.
  if (header_.image_size == 0 || header_.image_size > Capacity()) return EFI_NOT_FOUND;
  auto image = PoolBuffer::Allocate(header_.image_size);
  if (image) RETURN_IF_FAILED(ReadAt(kImageOffset, image->Span()));
  return image;
}

EFI_STATUS FlashChip::Write(size_t offset, ByteSpan piece) const {
  return WriteAt(kImageOffset + offset, piece);
}

EFI_STATUS FlashChip::SetImageSize(size_t size) {
  header_.image_size = size;
  RETURN_IF_FAILED(WriteAt(0, BytesOf(header_)));
  // Write does not flush by itself, so this flush also covers the pieces written before.
  return blocks_->FlushBlocks(blocks_);
}

Result<PoolBuffer> ReadFlashedFirmware() {
  const auto chip = FlashChip::Find();
  if (!chip) return EFI_NOT_FOUND;
  auto image = chip->ReadImage();
  if (image && !IsSignedImage(image->Span())) return EFI_SECURITY_VIOLATION;
  return image;
}

}  // namespace board
