#include "board/chips/chip_bus.h"

#include <vector>

#include "board/image.h"
#include "platform/base/instance.h"
#include "platform/hardware/direct.h"

namespace board {
namespace {

struct ChipBus {
  std::vector<Chip*> chips;
};

uint64_t EFIAPI Read(HardwareSpace space, uint64_t address, size_t width) {
  for (Chip* chip : Instance<ChipBus>().chips) {
    if (const auto value = chip->Read(space, address, width)) return *value;
  }
  return hardware::direct::Read(space, address, width);
}

void EFIAPI Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value) {
  for (Chip* chip : Instance<ChipBus>().chips) {
    if (chip->Write(space, address, width, value)) return;
  }
  hardware::direct::Write(space, address, width, value);
}

void EFIAPI Cpuid(uint32_t leaf, uint32_t subleaf, CpuidResult* result) {
  for (Chip* chip : Instance<ChipBus>().chips) {
    if (const auto answer = chip->Cpuid(leaf, subleaf)) {
      *result = *answer;
      return;
    }
  }
  *result = hardware::direct::Cpuid(leaf, subleaf);
}

constexpr HARDWARE_ACCESS_PROTOCOL kHardwareAccess{Read, Write, Cpuid};

}  // namespace

EFI_STATUS InstallChipBus() { return Publish(kHardwareAccess); }

void AttachChip(Chip& chip) { Instance<ChipBus>().chips.push_back(&chip); }

}  // namespace board
