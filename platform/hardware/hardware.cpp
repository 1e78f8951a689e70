#include "platform/hardware/hardware.h"

#include "platform/hardware/direct.h"
#include "platform/uefi/protocol.h"

namespace hardware {

uint64_t Read(HardwareSpace space, uint64_t address, size_t width) {
  const auto* model = KeptProtocol<HARDWARE_ACCESS_PROTOCOL>();
  return model ? model->Read(space, address, width) : direct::Read(space, address, width);
}

void Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value) {
  const auto* model = KeptProtocol<HARDWARE_ACCESS_PROTOCOL>();
  model ? model->Write(space, address, width, value) : direct::Write(space, address, width, value);
}

CpuidResult Cpuid(uint32_t leaf, uint32_t subleaf) {
  const auto* model = KeptProtocol<HARDWARE_ACCESS_PROTOCOL>();
  if (!model) return direct::Cpuid(leaf, subleaf);
  CpuidResult result{};
  model->Cpuid(leaf, subleaf, &result);
  return result;
}

uint64_t ReadTimeStamp() { return direct::ReadTimeStamp(); }

}  // namespace hardware
