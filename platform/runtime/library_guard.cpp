#include "platform/runtime/library_guard.h"

#include "platform/hardware/direct.h"
#include "platform/runtime/interrupts.h"

namespace {

constexpr uint32_t kFsBaseMsr = 0xC0000100;

// What the libraries take for their thread's control block. They only read the canary.
struct ThreadBlock {
  uint64_t unused[5];
  uint64_t stack_canary;
};
static_assert(offsetof(ThreadBlock, stack_canary) == 0x28);

constexpr ThreadBlock kThreadBlock{.stack_canary = 0x5E7A9C31D4B86F00};

void SetFsBase(uint64_t base) {
  hardware::direct::Write(HardwareSpace::kMsr, kFsBaseMsr, sizeof base, base);
}

}  // namespace

LibraryGuard::LibraryGuard()
    : interrupts_were_enabled_{InterruptsEnabled()},
      previous_fs_base_{hardware::direct::Read(HardwareSpace::kMsr, kFsBaseMsr, sizeof(uint64_t))} {
  DisableInterrupts();
  SetFsBase(reinterpret_cast<uint64_t>(&kThreadBlock));
}

LibraryGuard::~LibraryGuard() {
  SetFsBase(previous_fs_base_);
  if (interrupts_were_enabled_) EnableInterrupts();
}
