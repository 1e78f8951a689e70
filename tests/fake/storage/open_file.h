// The file protocol of a volume's open file or directory.
#pragma once

#include <memory>

#include "platform/uefi/protocols/file.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/storage/file_tree.h"

namespace fake {

class Volume;

// Closing destroys it, so the sanitizer reports any later use.
class OpenFile {
 public:
  OpenFile(Volume& volume, std::shared_ptr<FileNode> node, bool writable);

  EFI_FILE_PROTOCOL* protocol() { return protocol_.get(); }

 private:
  EFI_STATUS Open(EFI_FILE_PROTOCOL** opened, const char16_t* name, uint64_t mode,
                  uint64_t attributes);
  EFI_STATUS Close();
  EFI_STATUS Delete();
  EFI_STATUS Read(size_t* size, void* buffer);
  EFI_STATUS Write(size_t* size, const void* buffer);
  EFI_STATUS GetPosition(uint64_t* position);
  EFI_STATUS SetPosition(uint64_t position);
  EFI_STATUS GetInfo(const EFI_GUID* type, size_t* size, void* buffer);
  EFI_STATUS SetInfo(const EFI_GUID* type, size_t size, const void* buffer);
  EFI_STATUS Flush();

  EFI_STATUS Create(std::u16string_view path, uint64_t attributes, std::shared_ptr<FileNode>& node);
  EFI_STATUS ReadDirectoryEntry(size_t* size, void* buffer);
  EFI_STATUS Resize(uint64_t size);

  Interface<EFI_FILE_PROTOCOL> protocol_{this};
  Volume& volume_;
  std::shared_ptr<FileNode> node_;
  bool writable_;
  uint64_t position_ = 0;  // In a directory, the number of the next entry.
};

}  // namespace fake
