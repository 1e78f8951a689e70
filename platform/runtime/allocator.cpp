// `new` and `malloc` over the boot services' pool.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/runtime/interrupts.h"
#include "platform/runtime/panic.h"
#include "platform/uefi/pool.h"

namespace {

// The pool aligns to 8 bytes and does not tell a buffer's size, so each block carries this.
struct BlockHeader {
  void* pool_buffer;
  size_t size;
};

constexpr size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t kOverhead = sizeof(BlockHeader) + kAlignment - 8;

// A pool call ends with interrupts on, which a library running under its guard would not survive.
class InterruptsAsFound {
 public:
  ~InterruptsAsFound() {
    if (!were_enabled_) DisableInterrupts();
  }

 private:
  bool were_enabled_ = InterruptsEnabled();
};

BlockHeader& HeaderOf(void* block) { return static_cast<BlockHeader*>(block)[-1]; }

void* Allocate(size_t size, EFI_MEMORY_TYPE type) {
  if (size > SIZE_MAX - kOverhead) return nullptr;
  const InterruptsAsFound interrupts;
  void* buffer = AllocatePoolBuffer(size + kOverhead, type);
  if (!buffer) return nullptr;
  void* block = reinterpret_cast<void*>(
      AlignUp(reinterpret_cast<uintptr_t>(buffer) + sizeof(BlockHeader), kAlignment));
  HeaderOf(block) = {buffer, size};
  return block;
}

void Release(void* block) {
  if (!block) return;
  const InterruptsAsFound interrupts;
  BootServices().FreePool(HeaderOf(block).pool_buffer);
}

}  // namespace

extern "C" {

void* malloc(size_t size) { return Allocate(size, EfiLoaderData); }

void free(void* block) { Release(block); }

void* calloc(size_t count, size_t size) {
  if (__builtin_mul_overflow(count, size, &size)) return nullptr;
  void* block = Allocate(size, EfiLoaderData);
  return block ? std::memset(block, 0, size) : nullptr;
}

void* realloc(void* block, size_t size) {
  void* moved = Allocate(size, EfiLoaderData);
  if (moved && block) {
    std::memcpy(moved, block, std::min(size, HeaderOf(block).size));
    Release(block);
  }
  return moved;
}

}  // extern "C"

const std::nothrow_t std::nothrow{};

void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, EfiBootServicesData);
}

void* operator new(size_t size) {
  void* block = operator new(size, std::nothrow);
  if (!block) Panic(u"out of memory");
  return block;
}

void* operator new[](size_t size) { return operator new(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
