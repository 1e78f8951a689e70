// Lets a platform stand between the driver and the chips. A real board does not need it; the
// virtual board uses it to model what the emulator lacks.
#pragma once

#include "platform/uefi/types.h"

enum class HardwareSpace : uint32_t { kPort, kMemory, kMsr };

struct CpuidResult {
  uint32_t eax;
  uint32_t ebx;
  uint32_t ecx;
  uint32_t edx;
};

// Widths are in bytes: 1, 2, 4 or 8.
struct HARDWARE_ACCESS_PROTOCOL {
  static constexpr EFI_GUID kGuid = "3C1D6E52-8A47-4B09-9F3E-71D2C05A94B6"_guid;

  uint64_t(EFIAPI* Read)(HardwareSpace space, uint64_t address, size_t width);
  void(EFIAPI* Write)(HardwareSpace space, uint64_t address, size_t width, uint64_t value);
  void(EFIAPI* Cpuid)(uint32_t leaf, uint32_t subleaf, CpuidResult* result);
};
static_assert(sizeof(HARDWARE_ACCESS_PROTOCOL) == 24);
