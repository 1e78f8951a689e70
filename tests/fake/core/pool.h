// The memory services. Blocks come from the host's heap, so the sanitizer sees overruns and use
// after free; new blocks hold rubbish.
#pragma once

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/uefi/tables.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

class Pool : public Device, public Service<Pool> {
 public:
  using Device::Device;
  ~Pool() override { FreeEverything(); }
  void PowerOn() override;

  // Blocks of pool and runs of pages that have not been freed.
  size_t live_blocks() const { return blocks_.size() + pages_.size(); }
  // Strikes at allocations, which then answer EFI_OUT_OF_RESOURCES.
  Fault& allocation_fault() { return allocation_fault_; }

  // For results that the caller of a service frees. Null when an allocation is made to fail.
  void* Allocate(size_t size);
  void* Copy(const void* data, size_t size);
  char16_t* Copy(std::u16string_view text);
  template <typename T>
  T* CopyArray(const std::vector<T>& items) {
    return static_cast<T*>(Copy(items.data(), items.size() * sizeof(T)));
  }

 private:
  EFI_STATUS AllocatePool(EFI_MEMORY_TYPE type, size_t size, void** block);
  EFI_STATUS FreePool(void* block);
  EFI_STATUS AllocatePages(EFI_ALLOCATE_TYPE placement, EFI_MEMORY_TYPE type, size_t count,
                           uint64_t* address);
  EFI_STATUS FreePages(uint64_t address, size_t count);
  void FreeEverything();

  std::unordered_set<void*> blocks_;
  std::unordered_map<void*, size_t> pages_;
  Fault allocation_fault_;
};

}  // namespace fake
