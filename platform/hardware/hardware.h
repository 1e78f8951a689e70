// Every access to ports, memory-mapped registers and processor registers. It goes to the platform's
// HARDWARE_ACCESS_PROTOCOL when there is one, and straight to the chips when there is not.
#pragma once

#include "platform/protocols/hardware_access.h"

namespace hardware {

inline constexpr uint16_t kPostCodePort = 0x80;

uint64_t Read(HardwareSpace space, uint64_t address, size_t width);
void Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value);
CpuidResult Cpuid(uint32_t leaf, uint32_t subleaf = 0);
uint64_t ReadTimeStamp();

template <typename Value = uint8_t>
Value ReadPort(uint16_t port) {
  return static_cast<Value>(Read(HardwareSpace::kPort, port, sizeof(Value)));
}

template <typename Value = uint8_t>
void WritePort(uint16_t port, uint32_t value) {
  Write(HardwareSpace::kPort, port, sizeof(Value), static_cast<Value>(value));
}

template <typename Value>
Value ReadMemory(uint64_t address) {
  return static_cast<Value>(Read(HardwareSpace::kMemory, address, sizeof(Value)));
}

template <typename Value>
void WriteMemory(uint64_t address, uint64_t value) {
  Write(HardwareSpace::kMemory, address, sizeof(Value), static_cast<Value>(value));
}

inline uint64_t ReadMsr(uint32_t index) {
  return Read(HardwareSpace::kMsr, index, sizeof(uint64_t));
}

inline void WriteMsr(uint32_t index, uint64_t value) {
  Write(HardwareSpace::kMsr, index, sizeof(uint64_t), value);
}

}  // namespace hardware
