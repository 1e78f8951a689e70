#include "gui/setup/hardware/graphics_slots.h"

#include <vector>

#include "gui/setup/hardware/processor.h"
#include "platform/hardware/board_pins.h"
#include "platform/uefi/pci_location.h"
#include "platform/uefi/protocol.h"

namespace setup {
namespace {

using namespace hardware;

constexpr uint8_t kDisplayClass = 3;
constexpr uint16_t kAmdGraphicsVendor = 0x1002;
constexpr uint16_t kNvidiaVendor = 0x10DE;
constexpr uint16_t kHasCapabilities = 1 << 4;
constexpr uint8_t kPciExpressCapability = 0x10;
constexpr uint8_t kLinkStatus = 0x12;
// As many as the registers have room for; a longer list has a loop.
constexpr int kMaxCapabilities = 48;

struct Pin {
  uint8_t number;
  uint8_t function;
};

struct Slot {
  std::optional<PciAddress> bridge;
  // Without one of the processor's pins, the chipset's first pin tells of a card.
  std::optional<Pin> presence_pin;
};

std::array<Slot, kGraphicsSlotCount> SlotsOfThisProcessor(PciAddress chipset_bridge) {
  const CpuGeneration generation = GetCpuGeneration();
  const bool has_own_graphics =
      generation == CpuGeneration::kThird || generation == CpuGeneration::kFourth;
  const bool splits_lanes = generation != CpuGeneration::kFirst && !has_own_graphics;
  return {
      Slot{has_own_graphics ? PciAddress{0, 1, 1} : PciAddress{0, 3, 1}, Pin{132, 2}},
      Slot{splits_lanes ? std::optional{PciAddress{0, 3, 2}} : std::nullopt, Pin{92, 3}},
      Slot{chipset_bridge.Behind(0, 0).Behind(4, 0)},
  };
}

// A card pulls its slot's pin low.
bool IsOccupied(const Slot& slot) {
  if (!slot.presence_pin) {
    WriteMemory<uint8_t>(kChipsetPinIsOutput, ReadMemory<uint8_t>(kChipsetPinIsOutput) & ~1U);
    return (ReadMemory<uint8_t>(kChipsetPinInput) & 1) == 0;
  }
  WriteMemory<uint8_t>(PinFunctionRegister(slot.presence_pin->number), slot.presence_pin->function);
  const uint64_t control = PinControlRegister(slot.presence_pin->number);
  WriteMemory<uint32_t>(control, ReadMemory<uint32_t>(control) & ~kPinOutputEnabled);
  return (ReadMemory<uint32_t>(control) & kPinLevel) == 0;
}

bool HasDisplayBelowSlot(PciAddress bridge) {
  const uint8_t first_bus = bridge.Read(kPciSecondaryBus);
  const uint8_t last_bus = bridge.Read(kPciSubordinateBus);
  for (EFI_HANDLE handle : LocateHandles<EFI_PCI_IO_PROTOCOL>()) {
    auto* pci = HandleProtocol<EFI_PCI_IO_PROTOCOL>(handle);
    const auto at = LocationOf(*pci);
    if (!at || at->bus < first_bus || at->bus > last_bus) continue;
    uint8_t base_class = 0;
    pci->Pci.Read(pci, EfiPciIoWidthUint8, kPciBaseClass, 1, &base_class);
    if (base_class == kDisplayClass) return true;
  }
  return false;
}

int LinkWidth(PciAddress bridge) {
  if (!(bridge.Read<uint16_t>(kPciStatus) & kHasCapabilities)) return 0;
  uint8_t capability = bridge.Read(kPciFirstCapability);
  for (int count = 0; capability != 0 && count < kMaxCapabilities; ++count) {
    if (bridge.Read(capability) == kPciExpressCapability)
      return bridge.Read<uint16_t>(capability + kLinkStatus) >> 4 & 0x3F;
    capability = bridge.Read(capability + 1);
  }
  return 0;
}

GraphicsCard::Vendor VendorOf(uint16_t id) {
  if (id == kAmdGraphicsVendor) return GraphicsCard::Vendor::kAmd;
  return id == kNvidiaVendor ? GraphicsCard::Vendor::kNvidia : GraphicsCard::Vendor::kOther;
}

std::optional<GraphicsCard> FindDisplayDevice(PciAddress bridge) {
  constexpr int kFunctionsPerBus = 32 * 8;
  const int first_bus = bridge.Read(kPciSecondaryBus);
  const int last_bus = bridge.Read(kPciSubordinateBus);
  if (first_bus == UINT8_MAX) return std::nullopt;
  for (int bus = first_bus; bus <= last_bus; ++bus) {
    for (int i = 0; i < kFunctionsPerBus; ++i) {
      const PciAddress at{static_cast<uint8_t>(bus), static_cast<uint8_t>(i / 8),
                          static_cast<uint8_t>(i % 8)};
      const auto vendor = at.Read<uint16_t>(kPciVendorId);
      if (vendor == 0 || vendor == UINT16_MAX || at.Read(kPciBaseClass) != kDisplayClass) continue;
      return GraphicsCard{VendorOf(vendor), LinkWidth(bridge)};
    }
  }
  return std::nullopt;
}

struct DetectedSlots : GraphicsSlotInfo {
  DetectedSlots() {
    const auto chipset_bridge = GetChipsetBridgeLocation();
    if (!chipset_bridge) return;
    const auto definitions = SlotsOfThisProcessor(*chipset_bridge);
    std::vector<size_t> occupied;
    std::vector<GraphicsCard> cards;
    for (size_t i = 0; i < definitions.size(); ++i) {
      const Slot& slot = definitions[i];
      if (!slot.bridge) continue;
      if (IsOccupied(slot) && HasDisplayBelowSlot(*slot.bridge)) occupied.push_back(i);
      if (const auto card = FindDisplayDevice(*slot.bridge)) cards.push_back(*card);
    }
    cards_present = occupied.size();
    for (size_t i = 0; i < occupied.size() && i < cards.size(); ++i) {
      cards[i].misplaced = occupied[i] >= cards_present;
      slots[occupied[i]] = cards[i];
    }
  }
};

}  // namespace

const GraphicsSlotInfo& BuildSlotInfo() { return Instance<DetectedSlots>(); }

}  // namespace setup
