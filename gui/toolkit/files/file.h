// Files that the toolkit reads by name: built into the driver, or on a volume.

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "platform/base/status.h"

namespace toolkit {

enum class SeekOrigin { kStart, kCurrent, kEnd };

// An open file; destroying it closes it.
class File {
 public:
  virtual ~File() = default;

  virtual uint32_t Size() const = 0;
  // Fills all of `buffer` and returns its size, or returns 0: there are no
  // partial reads.
  virtual uint32_t FileRead(std::span<uint8_t> buffer) = 0;
  // A failure leaves the position as it was.
  virtual EFI_STATUS FileSeek(uint32_t offset, SeekOrigin origin) = 0;
};

inline constexpr uint16_t kFileRead = 1 << 0;
inline constexpr uint16_t kFileWrite = 1 << 1;

// "file://dir\name" is looked for on the driver's own volume, then on the
// others; "file://fs1:\dir\name" prefers that file system. Any other path is
// the exact name of a built-in file. Null when there is no such file; none is
// ever created.
std::unique_ptr<File> FileOpen(std::string_view path, uint16_t flags);

inline std::unique_ptr<File> FileOpenForRead(std::string_view path) {
  return FileOpen(path, kFileRead);
}

}  // namespace toolkit
