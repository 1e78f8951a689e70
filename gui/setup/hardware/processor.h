// Which processor sits in the socket, and where that puts the board's PCI bridges.
#pragma once

#include <optional>

#include "platform/hardware/pci_config.h"

namespace setup {

enum class CpuGeneration : uint8_t {
  kFirst = 1,
  kSecond = 2,
  kThird = 3,
  kFourth = 4,
  kUnknown = 0xFF
};

CpuGeneration GetCpuGeneration();

// The bridge that the chipset lies behind.
std::optional<hardware::PciAddress> GetChipsetBridgeLocation();

// The bridge that the processor's own storage controller lies behind.
std::optional<hardware::PciAddress> GetInternalBridgeLocation();

}  // namespace setup
