// The processor's interrupt flag.
#pragma once

#include <cstdint>

inline bool InterruptsEnabled() {
  constexpr uint64_t kInterruptFlag = 1 << 9;
  uint64_t flags = 0;
  asm volatile("pushfq; popq %0" : "=r"(flags));
  return flags & kInterruptFlag;
}

inline void DisableInterrupts() { asm volatile("cli" ::: "memory"); }
inline void EnableInterrupts() { asm volatile("sti" ::: "memory"); }
