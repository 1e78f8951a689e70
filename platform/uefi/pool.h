// Pool memory that crosses the interface: what the firmware hands us, and what we hand to others.
// Everything else is ordinary C++ storage, which the runtime also takes from the pool.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/base/result.h"
#include "platform/uefi/tables.h"

struct PoolDeleter {
  void operator()(const void* buffer) const { BootServices().FreePool(const_cast<void*>(buffer)); }
};

// Owns a buffer that a service allocated for its caller.
template <typename T>
using PoolPtr = std::unique_ptr<T, PoolDeleter>;

// Null when the pool is exhausted. The receiver frees these with FreePool.
void* AllocatePoolBuffer(size_t size, EFI_MEMORY_TYPE type = EfiBootServicesData);
void* AllocateZeroedBuffer(size_t size, EFI_MEMORY_TYPE type = EfiBootServicesData);
void* CopyToPool(ByteSpan bytes);
char16_t* CopyToPool(std::u16string_view text);

// A zeroed buffer whose size comes from outside, so that failing to get it is an ordinary result.
class PoolBuffer {
 public:
  static Result<PoolBuffer> Allocate(size_t size, EFI_MEMORY_TYPE type = EfiBootServicesData);
  static Result<PoolBuffer> Copy(ByteSpan bytes);

  PoolBuffer() = default;
  // Takes over a buffer that a service allocated.
  PoolBuffer(void* data, size_t size) : data_{static_cast<uint8_t*>(data)}, size_{size} {}

  uint8_t* Data() const { return data_.get(); }
  size_t Size() const { return data_ ? size_ : 0; }
  MutableByteSpan Span() const { return {Data(), Size()}; }

  // The buffer now belongs to someone else.
  uint8_t* Release() { return data_.release(); }

 private:
  PoolPtr<uint8_t> data_;
  size_t size_ = 0;
};
