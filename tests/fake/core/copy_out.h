// UEFI's way of returning data of unknown size into the caller's buffer.
#pragma once

#include <cstring>
#include <span>
#include <utility>

#include "platform/uefi/types.h"

namespace fake {

// `*size` is the room in bytes on entry, and the size of the data afterwards.
template <typename T>
EFI_STATUS CopyOut(std::span<T> data, size_t* size, void* buffer) {
  if (!size) return EFI_INVALID_PARAMETER;
  if (std::exchange(*size, data.size_bytes()) < data.size_bytes()) return EFI_BUFFER_TOO_SMALL;
  if (data.empty()) return EFI_SUCCESS;
  if (!buffer) return EFI_INVALID_PARAMETER;
  std::memcpy(buffer, data.data(), data.size_bytes());
  return EFI_SUCCESS;
}

// The same for a std::basic_string, with its terminator.
template <typename String>
EFI_STATUS CopyTextOut(const String& text, size_t* size, void* buffer) {
  return CopyOut(std::span{text.c_str(), text.size() + 1}, size, buffer);
}

}  // namespace fake
