// The files and directories of a volume. As on FAT, names keep their letter case but are compared
// without it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/uefi/protocols/file.h"

namespace fake {

// Shared, because an open file outlives its deletion through another handle.
struct FileNode : std::enable_shared_from_this<FileNode> {
  std::u16string name;
  uint64_t attributes = 0;
  EFI_TIME modified{};
  Bytes data;
  std::weak_ptr<FileNode> parent;
  std::vector<std::shared_ptr<FileNode>> children;  // In the order of their creation.

  bool is_directory() const { return attributes & EFI_FILE_DIRECTORY; }
  // Follows a path with '\' between its names. Null when something on the way is missing.
  std::shared_ptr<FileNode> Find(std::u16string_view path);
  std::shared_ptr<FileNode> AddChild(std::u16string_view child_name, uint64_t child_attributes);
  void Unlink();
  // The bytes of this file, or of all files below this directory.
  size_t UsedSpace() const;
};

bool IsValidFileName(std::u16string_view name);

}  // namespace fake
