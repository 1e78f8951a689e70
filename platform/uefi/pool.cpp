#include "platform/uefi/pool.h"

void* AllocatePoolBuffer(size_t size, EFI_MEMORY_TYPE type) {
  void* buffer = nullptr;
  return Failed(BootServices().AllocatePool(type, size, &buffer)) ? nullptr : buffer;
}

void* AllocateZeroedBuffer(size_t size, EFI_MEMORY_TYPE type) {
  void* buffer = AllocatePoolBuffer(size, type);
  return buffer ? std::memset(buffer, 0, size) : nullptr;
}

void* CopyToPool(ByteSpan bytes) {
  auto* copy = static_cast<uint8_t*>(AllocatePoolBuffer(bytes.size()));
  if (copy) CopyBytes({copy, bytes.size()}, bytes);
  return copy;
}

char16_t* CopyToPool(std::u16string_view text) {
  auto* copy = static_cast<char16_t*>(AllocateZeroedBuffer((text.size() + 1) * sizeof(char16_t)));
  if (copy) text.copy(copy, text.size());
  return copy;
}

Result<PoolBuffer> PoolBuffer::Allocate(size_t size, EFI_MEMORY_TYPE type) {
  void* data = AllocateZeroedBuffer(size, type);
  if (!data) return EFI_OUT_OF_RESOURCES;
  return PoolBuffer{data, size};
}

Result<PoolBuffer> PoolBuffer::Copy(ByteSpan bytes) {
  void* data = CopyToPool(bytes);
  if (!data) return EFI_OUT_OF_RESOURCES;
  return PoolBuffer{data, bytes.size()};
}
