// A disk or partition behind the block and disk I/O protocols.
#pragma once

#include <map>

#include "platform/base/bytes.h"
#include "platform/uefi/device_path.h"
#include "platform/uefi/protocols/block_io.h"
#include "platform/uefi/protocols/disk_io.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

// Its path decides what it claims to be: removable on USB, a partition after a hard-drive node.
class Disk : public Device {
 public:
  static constexpr uint32_t kBlockSize = 512;

  Disk(Machine& machine, DevicePath path, uint64_t size = uint64_t{1} << 30);
  void PowerOn() override;

  // The handle goes away, and whoever kept a protocol gets EFI_NO_MEDIA.
  void Unplug();
  void PlugIn();
  bool plugged_in() const { return media_.MediaPresent; }

  // The test's own access. What was never written reads as zero.
  void Store(uint64_t offset, ByteSpan bytes);
  Bytes Load(uint64_t offset, size_t size) const;

  const DevicePath& path() const { return path_; }
  EFI_HANDLE handle() const { return handle_; }
  EFI_BLOCK_IO_MEDIA& media() { return media_; }
  bool read_only() const { return media_.ReadOnly; }
  void set_read_only(bool read_only) { media_.ReadOnly = read_only; }
  Fault& read_fault() { return read_fault_; }
  Fault& write_fault() { return write_fault_; }

  // What every operation checks first: the priority level, the medium and its injected fault.
  EFI_STATUS BeginAccess(Fault& fault);

 private:
  EFI_STATUS Reset(bool) { return EFI_SUCCESS; }
  EFI_STATUS FlushBlocks() { return EFI_SUCCESS; }
  EFI_STATUS ReadBlocks(uint32_t media_id, uint64_t lba, size_t size, void* buffer);
  EFI_STATUS WriteBlocks(uint32_t media_id, uint64_t lba, size_t size, const void* buffer);
  EFI_STATUS ReadDisk(uint32_t media_id, uint64_t offset, size_t size, void* buffer);
  EFI_STATUS WriteDisk(uint32_t media_id, uint64_t offset, size_t size, const void* buffer);
  EFI_STATUS CheckRange(uint32_t media_id, uint64_t offset, size_t size) const;

  Interface<EFI_BLOCK_IO_PROTOCOL> block_io_{this};
  Interface<EFI_DISK_IO_PROTOCOL> disk_io_{this};
  DevicePath path_;
  EFI_BLOCK_IO_MEDIA media_;
  EFI_HANDLE handle_ = nullptr;
  std::map<uint64_t, uint8_t> contents_;
  Fault read_fault_;
  Fault write_fault_;
};

}  // namespace fake
