#include "tests/fake/core/pool.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/fake/core/violation.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

constexpr uint8_t kRubbish = 0xAF;
// More than this is a size that came from outside unchecked.
constexpr size_t kMemorySize = size_t{1} << 30;

}  // namespace

void Pool::PowerOn() {
  FreeEverything();
  EFI_BOOT_SERVICES& services = machine().boot_services();
  Bind<&Pool::AllocatePool>(services.AllocatePool);
  Bind<&Pool::FreePool>(services.FreePool);
  Bind<&Pool::AllocatePages>(services.AllocatePages);
  Bind<&Pool::FreePages>(services.FreePages);
}

void* Pool::Allocate(size_t size) {
  if (Failed(allocation_fault_.Next()) || size > kMemorySize) return nullptr;
  void* block = std::malloc(size);
  std::memset(block, kRubbish, size);
  blocks_.insert(block);
  return block;
}

void* Pool::Copy(const void* data, size_t size) {
  void* block = Allocate(size);
  if (block && size != 0) std::memcpy(block, data, size);
  return block;
}

char16_t* Pool::Copy(std::u16string_view text) {
  const std::u16string terminated{text};
  return static_cast<char16_t*>(Copy(terminated.c_str(), (text.size() + 1) * sizeof(char16_t)));
}

EFI_STATUS Pool::AllocatePool(EFI_MEMORY_TYPE, size_t size, void** block) {
  machine().events().RequireTpl(TPL_NOTIFY, "AllocatePool");
  if (!block) return EFI_INVALID_PARAMETER;
  *block = Allocate(size);
  return *block ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

EFI_STATUS Pool::FreePool(void* block) {
  machine().events().RequireTpl(TPL_NOTIFY, "FreePool");
  if (blocks_.erase(block) == 0) {
    ReportViolation("FreePool of something that is not a live pool block");
    return EFI_INVALID_PARAMETER;
  }
  std::free(block);
  return EFI_SUCCESS;
}

EFI_STATUS Pool::AllocatePages(EFI_ALLOCATE_TYPE placement, EFI_MEMORY_TYPE, size_t count,
                               uint64_t* address) {
  machine().events().RequireTpl(TPL_NOTIFY, "AllocatePages");
  if (!address || count == 0) return EFI_INVALID_PARAMETER;
  if (placement == AllocateAddress) return EFI_NOT_FOUND;
  if (Failed(allocation_fault_.Next()) || count > kMemorySize / EFI_PAGE_SIZE) {
    return EFI_OUT_OF_RESOURCES;
  }
  const int low_memory = placement == AllocateMaxAddress ? MAP_32BIT : 0;
  void* pages = mmap(nullptr, count * EFI_PAGE_SIZE, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | low_memory, -1, 0);
  if (pages == MAP_FAILED) return EFI_OUT_OF_RESOURCES;
  std::memset(pages, kRubbish, count * EFI_PAGE_SIZE);
  pages_.emplace(pages, count);
  *address = reinterpret_cast<uintptr_t>(pages);
  return EFI_SUCCESS;
}

EFI_STATUS Pool::FreePages(uint64_t address, size_t count) {
  machine().events().RequireTpl(TPL_NOTIFY, "FreePages");
  const auto run = pages_.find(reinterpret_cast<void*>(address));
  if (run == pages_.end() || run->second != count) {
    ReportViolation("FreePages of something that AllocatePages did not give");
    return EFI_NOT_FOUND;
  }
  munmap(run->first, count * EFI_PAGE_SIZE);
  pages_.erase(run);
  return EFI_SUCCESS;
}

void Pool::FreeEverything() {
  for (void* block : blocks_) std::free(block);
  for (const auto& [pages, count] : pages_) munmap(pages, count * EFI_PAGE_SIZE);
  blocks_.clear();
  pages_.clear();
}

}  // namespace fake
