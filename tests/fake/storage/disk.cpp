/*
 * Simulates a disk whose bytes live in a sparse map, one entry for each byte ever stored. The
 * constructor binds the block and disk I/O calls, and PowerOn publishes both on one handle. Block
 * requests become byte requests, which pass BeginAccess and then CheckRange before touching the
 * map. Tests reach the same map through Store and Load, without those checks. Unplugging and
 * plugging in change the medium's state but keep the contents.
 */
#include "tests/fake/storage/disk.h"

#include <utility>

#include "tests/fake/machine.h"

namespace fake {

// The media flags are computed from path_, so path_ has to stay declared before media_. A partial
// last block is dropped: 1300 bytes make two blocks, and LastBlock is 1.
Disk::Disk(Machine& machine, DevicePath path, uint64_t size)
    : Device{machine},
      path_{std::move(path)},
      media_{.MediaId = 1,
             .RemovableMedia = path_.Contains(NodeKind::kUsb),
             .MediaPresent = true,
             .LogicalPartition = path_.Contains(NodeKind::kHardDrive),
             .BlockSize = kBlockSize,
             .LastBlock = size / kBlockSize - 1} {
  block_io_.Media = &media_;
  block_io_.Bind<&Disk::Reset>(block_io_.Reset);
  block_io_.Bind<&Disk::ReadBlocks>(block_io_.ReadBlocks);
  block_io_.Bind<&Disk::WriteBlocks>(block_io_.WriteBlocks);
  block_io_.Bind<&Disk::FlushBlocks>(block_io_.FlushBlocks);
  disk_io_.Bind<&Disk::ReadDisk>(disk_io_.ReadDisk);
  disk_io_.Bind<&Disk::WriteDisk>(disk_io_.WriteDisk);
}

void Disk::PowerOn() {
  // The handle is cleared first, so an unplugged disk powers on with none.
  handle_ = nullptr;
  if (!plugged_in()) return;
  handle_ = machine().handles().InstallDevicePath(path_);
  machine().handles().Install(block_io_.get(), handle_);
  machine().handles().Install(disk_io_.get(), handle_);
}

void Disk::Unplug() {
  media_.MediaPresent = false;
  machine().handles().Remove(std::exchange(handle_, nullptr));
}

void Disk::PlugIn() {
  media_.MediaPresent = true;
  // The new id makes CheckRange refuse requests that carry the earlier one with EFI_MEDIA_CHANGED.
  ++media_.MediaId;
  PowerOn();
}

void Disk::Store(uint64_t offset, ByteSpan bytes) {
  for (const uint8_t byte : bytes) contents_[offset++] = byte;
}

Bytes Disk::Load(uint64_t offset, size_t size) const {
  Bytes bytes(size);
  const auto end = contents_.lower_bound(offset + size);
  // Walks just the stored bytes of the range. Load(510, 4) with bytes stored at 511 and 514 fills
  // index 1 and leaves the rest zero, since end stops at 514.
  for (auto stored = contents_.lower_bound(offset); stored != end; ++stored) {
    bytes[stored->first - offset] = stored->second;
  }
  return bytes;
}

EFI_STATUS Disk::BeginAccess(Fault& fault) {
  machine().events().RequireTpl(TPL_CALLBACK, "a disk or file operation");
  // An absent medium is reported before fault.Next(), so it uses up no injected fault.
  return plugged_in() ? fault.Next() : EFI_NO_MEDIA;
}

EFI_STATUS Disk::ReadBlocks(uint32_t media_id, uint64_t lba, size_t size, void* buffer) {
  if (size % kBlockSize != 0) return EFI_BAD_BUFFER_SIZE;
  // Bounding the first block here keeps lba * kBlockSize from overflowing. CheckRange later checks
  // where the request ends.
  if (lba > media_.LastBlock) return EFI_INVALID_PARAMETER;
  return ReadDisk(media_id, lba * kBlockSize, size, buffer);
}

EFI_STATUS Disk::WriteBlocks(uint32_t media_id, uint64_t lba, size_t size, const void* buffer) {
  if (size % kBlockSize != 0) return EFI_BAD_BUFFER_SIZE;
  if (lba > media_.LastBlock) return EFI_INVALID_PARAMETER;
  return WriteDisk(media_id, lba * kBlockSize, size, buffer);
}

EFI_STATUS Disk::ReadDisk(uint32_t media_id, uint64_t offset, size_t size, void* buffer) {
  RETURN_IF_FAILED(BeginAccess(read_fault_));
  RETURN_IF_FAILED(CheckRange(media_id, offset, size));
  CopyBytes({static_cast<uint8_t*>(buffer), size}, Load(offset, size));
  return EFI_SUCCESS;
}

EFI_STATUS Disk::WriteDisk(uint32_t media_id, uint64_t offset, size_t size, const void* buffer) {
  RETURN_IF_FAILED(BeginAccess(write_fault_));
  RETURN_IF_FAILED(CheckRange(media_id, offset, size));
  if (read_only()) return EFI_WRITE_PROTECTED;
  Store(offset, BytesAt(buffer, size));
  return EFI_SUCCESS;
}

EFI_STATUS Disk::CheckRange(uint32_t media_id, uint64_t offset, size_t size) const {
  if (media_id != media_.MediaId) return EFI_MEDIA_CHANGED;
  const uint64_t disk_size = (media_.LastBlock + 1) * kBlockSize;
  // Comparing with the space left avoids overflow in offset + size. On a disk of 1024 bytes,
  // offset 1000 allows size 24 but not 25, and offset 1024 allows an empty transfer.
  return offset <= disk_size && size <= disk_size - offset ? EFI_SUCCESS : EFI_INVALID_PARAMETER;
}

}  // namespace fake
