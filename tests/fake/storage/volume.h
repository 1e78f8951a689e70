// A disk with a file system that behaves like FAT. Its files are kept apart from its blocks, and
// survive a power cycle.
//
//   auto& stick = machine.Add<fake::Volume>(fake::UsbPath(1));
//   stick.AddFile(u"\\EFI\\BOOT\\BOOTX64.EFI", machine.images().Add({loader}));
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uefi/protocols/simple_file_system.h"
#include "tests/fake/core/paths.h"
#include "tests/fake/storage/disk.h"
#include "tests/fake/storage/file_tree.h"
#include "tests/fake/storage/open_file.h"

namespace fake {

class Volume : public Disk {
 public:
  Volume(Machine& machine, DevicePath path, std::u16string label = u"VOLUME");
  void PowerOn() override;

  // The test's own access. Missing directories on the way are made.
  FileNode& AddFile(std::u16string_view path, ByteSpan data);
  FileNode& AddDirectory(std::u16string_view path);
  std::optional<Bytes> ReadFile(std::u16string_view path) const;
  // The names in a directory, in the order of their creation.
  std::vector<std::u16string> List(std::u16string_view directory = u"\\") const;

  const std::u16string& label() const { return label_; }
  // Room for the contents of all files. A write that does not fit writes nothing.
  size_t capacity() const { return capacity_; }
  void set_capacity(size_t bytes) { capacity_ = bytes; }
  size_t FreeSpace() const;
  // A longer read or write of a file succeeds, but moves only this many bytes.
  size_t largest_transfer() const { return largest_transfer_; }
  void set_largest_transfer(size_t bytes) { largest_transfer_ = bytes; }
  // Besides these, the disk's read and write faults strike at files.
  Fault& open_fault() { return open_fault_; }
  Fault& flush_fault() { return flush_fault_; }
  size_t open_files() const { return open_files_.size(); }

  // For OpenFile.
  EFI_FILE_PROTOCOL* Open(std::shared_ptr<FileNode> node, bool writable);
  void Close(const OpenFile& file);
  std::shared_ptr<FileNode> Create(FileNode& directory, std::u16string_view name,
                                   uint64_t attributes);

 private:
  EFI_STATUS OpenVolume(EFI_FILE_PROTOCOL** root);

  Interface<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL> file_system_{this};
  std::u16string label_;
  std::shared_ptr<FileNode> root_ = std::make_shared<FileNode>();
  std::list<OpenFile> open_files_;
  size_t capacity_ = size_t{1} << 30;
  size_t largest_transfer_ = SIZE_MAX;
  Fault open_fault_;
  Fault flush_fault_;
};

}  // namespace fake
