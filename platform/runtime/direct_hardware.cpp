#include "platform/hardware/direct.h"

namespace hardware::direct {
namespace {

template <typename Value>
Value ReadAs(HardwareSpace space, uint64_t address) {
  if (space == HardwareSpace::kMemory) return *reinterpret_cast<volatile Value*>(address);
  Value value = 0;
  if constexpr (sizeof(Value) < sizeof(uint64_t)) {
    asm volatile("in %w1, %0" : "=a"(value) : "d"(static_cast<uint16_t>(address)));
  }
  return value;
}

template <typename Value>
void WriteAs(HardwareSpace space, uint64_t address, Value value) {
  if (space == HardwareSpace::kMemory) {
    *reinterpret_cast<volatile Value*>(address) = value;
  } else if constexpr (sizeof(Value) < sizeof(uint64_t)) {
    asm volatile("out %0, %w1" : : "a"(value), "d"(static_cast<uint16_t>(address)));
  }
}

}  // namespace

uint64_t Read(HardwareSpace space, uint64_t address, size_t width) {
  if (space == HardwareSpace::kMsr) {
    uint32_t low = 0;
    uint32_t high = 0;
    asm volatile("rdmsr" : "=a"(low), "=d"(high) : "c"(address));
    return uint64_t{high} << 32 | low;
  }
  switch (width) {
    case 1: return ReadAs<uint8_t>(space, address);
    case 2: return ReadAs<uint16_t>(space, address);
    case 4: return ReadAs<uint32_t>(space, address);
    default: return ReadAs<uint64_t>(space, address);
  }
}

void Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value) {
  if (space == HardwareSpace::kMsr) {
    asm volatile("wrmsr" : : "a"(value), "d"(value >> 32), "c"(address) : "memory");
    return;
  }
  switch (width) {
    case 1: return WriteAs<uint8_t>(space, address, value);
    case 2: return WriteAs<uint16_t>(space, address, value);
    case 4: return WriteAs<uint32_t>(space, address, value);
    default: return WriteAs<uint64_t>(space, address, value);
  }
}

CpuidResult Cpuid(uint32_t leaf, uint32_t subleaf) {
  CpuidResult result{};
  asm volatile("cpuid"
               : "=a"(result.eax), "=b"(result.ebx), "=c"(result.ecx), "=d"(result.edx)
               : "a"(leaf), "c"(subleaf));
  return result;
}

uint64_t ReadTimeStamp() { return __builtin_ia32_rdtsc(); }

}  // namespace hardware::direct
