// PCI configuration registers, through the memory-mapped configuration space.
#pragma once

#include "platform/hardware/hardware.h"

namespace hardware {

inline constexpr uint64_t kPciConfigBase = 0xF8000000;
inline constexpr uint16_t kAmdVendorId = 0x1022;

enum PciRegister : uint16_t {
  kPciVendorId = 0x00,
  kPciDeviceId = 0x02,
  kPciStatus = 0x06,
  kPciSubClass = 0x0A,
  kPciBaseClass = 0x0B,
  kPciSecondaryBus = 0x19,
  kPciSubordinateBus = 0x1A,
  kPciFirstCapability = 0x34,
};

struct PciAddress {
  uint8_t bus = 0;
  uint8_t device = 0;
  uint8_t function = 0;

  constexpr uint64_t AddressOf(uint16_t offset) const {
    return kPciConfigBase + (bus << 20 | device << 15 | function << 12 | offset);
  }

  template <typename Value = uint8_t>
  Value Read(uint16_t offset) const {
    return ReadMemory<Value>(AddressOf(offset));
  }
  void Write32(uint16_t offset, uint32_t value) const {
    WriteMemory<uint32_t>(AddressOf(offset), value);
  }

  // A function on the bus directly behind this bridge.
  PciAddress Behind(uint8_t child_device, uint8_t child_function) const {
    return {Read(kPciSecondaryBus), child_device, child_function};
  }

  bool operator==(const PciAddress&) const = default;
};

}  // namespace hardware
