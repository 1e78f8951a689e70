// The volumes that the tools offer, and files on them by paths such as "fs2:\DIR\A.CMO".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/uefi/file_handle.h"

namespace setup {

struct Volume {
  EFI_HANDLE handle;
  // "fs2:\", with the volume's place among all volumes.
  std::u16string path;
  // The path and the size, or the path alone when the size cannot be read.
  std::u16string display_name;
};

struct DirectoryEntry {
  std::u16string name;
  bool is_directory;
  uint64_t size;
  EFI_TIME modified;
};

// In the file system's order.
using DirectoryListing = std::vector<DirectoryEntry>;

// The volumes at the time of a scan. Each tool keeps its own.
struct FileSystemList {
  // `mode` is EFI_FILE_MODE_READ or kCreateFileMode. Refuses a volume number that is not listed.
  Result<FileHandle> OpenVolumeFile(std::u16string_view path, uint64_t mode) const;

  // Every directory but ".", and the files whose names contain one of the patterns as it is spelt.
  Result<DirectoryListing> ReadDirectory(std::u16string_view path,
                                         std::span<const std::u16string_view> patterns) const;

  std::vector<Volume> volumes;
  // Those on USB. Their display names count USB volumes only; their paths are the real ones.
  std::vector<Volume> usb_volumes;
};

FileSystemList ScanFileSystems();

std::optional<size_t> ParseVolumeNumber(std::u16string_view path);

}  // namespace setup
