// The processor's own instructions for reaching hardware. The firmware runtime implements these;
// on the host, the fake firmware does. Everyone but a hardware model uses hardware.h instead.
#pragma once

#include "platform/protocols/hardware_access.h"

namespace hardware::direct {

uint64_t Read(HardwareSpace space, uint64_t address, size_t width);
void Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value);
CpuidResult Cpuid(uint32_t leaf, uint32_t subleaf);
uint64_t ReadTimeStamp();

}  // namespace hardware::direct
