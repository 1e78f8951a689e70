// Where a PCI function that the firmware has found sits.
#pragma once

#include <optional>

#include "platform/hardware/pci_config.h"
#include "platform/uefi/protocols/pci_io.h"

inline std::optional<hardware::PciAddress> LocationOf(EFI_PCI_IO_PROTOCOL& pci) {
  size_t segment = 0;
  size_t bus = 0;
  size_t device = 0;
  size_t function = 0;
  if (Failed(pci.GetLocation(&pci, &segment, &bus, &device, &function))) return std::nullopt;
  return hardware::PciAddress{static_cast<uint8_t>(bus), static_cast<uint8_t>(device),
                              static_cast<uint8_t>(function)};
}
