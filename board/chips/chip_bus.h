// `HARDWARE_ACCESS_PROTOCOL`: the models of the chips that QEMU lacks attach here. An access that
// no model claims goes to the real, or really emulated, hardware.
#pragma once

#include <optional>

#include "platform/protocols/hardware_access.h"

namespace board {

class Chip {
 public:
  virtual ~Chip() = default;

  // Nothing, or false, for an address that is not this chip's. Widths are in bytes.
  virtual std::optional<uint64_t> Read(HardwareSpace space, uint64_t address, size_t width) = 0;
  virtual bool Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value) = 0;

  virtual std::optional<CpuidResult> Cpuid(uint32_t /*leaf*/, uint32_t /*subleaf*/) {
    return std::nullopt;
  }
};

EFI_STATUS InstallChipBus();

// The chip has to live until power-off, as an Instance does. The first to attach is asked first.
void AttachChip(Chip& chip);

}  // namespace board
