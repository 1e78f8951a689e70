#include "board/chips/processor_model.h"

#include <map>

#include "board/chips/chip_bus.h"
#include "board/image.h"
#include "board/variables.h"
#include "platform/base/instance.h"
#include "platform/hardware/board_pins.h"
#include "platform/hardware/pci_config.h"
#include "platform/uefi/protocols/pci_io.h"

namespace board {
namespace {

using namespace hardware;

constexpr uint32_t kExtendedSignatureLeaf = 0x80000001;
constexpr CpuidResult kSignature{.eax = 0x00800F11, .ebx = 2U << 28};
constexpr uint64_t kPciConfigSize = 64 << 20;

constexpr uint16_t kBridgeClass = 0x0604;
constexpr uint16_t kAhciClass = 0x0106;
constexpr uint16_t kDisplayClass = 0x0300;
constexpr uint8_t kExpressCapabilityAt = 0x58;

constexpr uint64_t kNetworkIndex = PciAddress{}.AddressOf(0xB8);
constexpr uint64_t kNetworkData = PciAddress{}.AddressOf(0xBC);

// Only the controller at 0x150000 has a module: DDR4-3200 at 16-18-18-38.
constexpr std::pair<uint32_t, uint32_t> kMemoryRegisters[] = {
    {0x150200, 0x00000030}, {0x150204, 0x12122610}, {0x150208, 0x00120038}, {0x15020C, 0x0C000906},
    {0x150210, 0x00000024}, {0x150214, 0x000C0410}, {0x150218, 0x00000018}, {0x150220, 0x05010505},
    {0x150224, 0x05010707}, {0x150228, 0x00000803}, {0x150254, 0x08000000}, {0x150260, 0x400D0230},
};

struct Slot {
  PciAddress bridge;
  uint8_t bus;
  uint8_t lanes;
  uint16_t card_vendor;
  uint64_t presence_register;
  uint32_t presence_bit;
};

constexpr Slot kSlots[] = {
    {{0, 3, 1}, 0x10, 16, 0x1002, PinControlRegister(132), kPinLevel},
    {{0, 3, 2}, 0x11, 8, 0x1234, PinControlRegister(92), kPinLevel},
    {{4, 4, 0}, 0x06, 4, 0x10DE, kChipsetPinInput, 1},
};

// Registers that hold what is written to them. The rest of the configuration space is empty.
class ProcessorModel : public Chip {
 public:
  ProcessorModel() {
    for (const uint64_t address : {kChipsetPinIsOutput, kChipsetPinOutput, kNetworkIndex})
      Store(address, 4, 0);
    for (const uint8_t pin : {132, 92}) Store(PinFunctionRegister(pin), 1, 0);
    AddBridge({0, 1, 3}, 3, 8, 4);
    AddBridge({3, 0, 0}, 4, 8, 4);
    AddFunction({3, 0, 1}, kAmdVendorId, 0x43B5, kAhciClass);
  }

  void AddSlot(const Slot& slot, bool has_card) {
    AddBridge(slot.bridge, slot.bus, slot.bus, slot.lanes);
    Store(slot.presence_register, 4, has_card ? 0 : slot.presence_bit);
    if (has_card) AddFunction({slot.bus}, slot.card_vendor, 1, kDisplayClass);
  }

  std::optional<uint64_t> Read(HardwareSpace space, uint64_t address, size_t width) override {
    if (!Claims(space, address)) return std::nullopt;
    return address == kNetworkData ? ReadMemoryController(Load(kNetworkIndex, 4))
                                   : Load(address, width);
  }

  bool Write(HardwareSpace space, uint64_t address, size_t width, uint64_t value) override {
    if (!Claims(space, address)) return false;
    if (bytes_.contains(address)) Store(address, width, value);
    return true;
  }

  std::optional<CpuidResult> Cpuid(uint32_t leaf, uint32_t) override {
    if (leaf != kExtendedSignatureLeaf) return std::nullopt;
    return kSignature;
  }

  uint64_t Load(uint64_t address, size_t width) const {
    uint64_t value = 0;
    while (width-- > 0) {
      const auto byte = bytes_.find(address + width);
      value = value << 8 | (byte == bytes_.end() ? 0xFF : byte->second);
    }
    return value;
  }

 private:
  static uint32_t ReadMemoryController(uint64_t index) {
    for (const auto& [address, value] : kMemoryRegisters) {
      if (address == index) return value;
    }
    return 0;
  }

  bool Claims(HardwareSpace space, uint64_t address) const {
    return space == HardwareSpace::kMemory &&
           (address - kPciConfigBase < kPciConfigSize || bytes_.contains(address));
  }

  void Store(uint64_t address, size_t width, uint64_t value) {
    for (size_t i = 0; i < width; ++i) bytes_[address + i] = static_cast<uint8_t>(value >> 8 * i);
  }

  void AddFunction(PciAddress at, uint16_t vendor, uint16_t device, uint16_t kind) {
    Store(at.AddressOf(kPciVendorId), 8, device << 16 | vendor);
    Store(at.AddressOf(kPciSubClass), 2, kind);
  }

  void AddBridge(PciAddress at, uint8_t first_bus, uint8_t last_bus, uint8_t lanes) {
    constexpr uint16_t kHasCapabilities = 1 << 4;
    constexpr uint16_t kOnlyPciExpress = 0x0010;
    constexpr uint8_t kLinkStatus = 0x12;
    AddFunction(at, kAmdVendorId, 0x1453, kBridgeClass);
    Store(at.AddressOf(kPciStatus), 2, kHasCapabilities);
    Store(at.AddressOf(kPciSecondaryBus), 2, last_bus << 8 | first_bus);
    Store(at.AddressOf(kPciFirstCapability), 1, kExpressCapabilityAt);
    Store(at.AddressOf(kExpressCapabilityAt), 2, kOnlyPciExpress);
    Store(at.AddressOf(kExpressCapabilityAt + kLinkStatus), 2, lanes << 4);
  }

  std::map<uint64_t, uint8_t> bytes_;
};

// A card as the firmware's PCI driver would have published it. No driver wants these.
struct CardInterface : EFI_PCI_IO_PROTOCOL {
  CardInterface() : EFI_PCI_IO_PROTOCOL{.Pci = {.Read = OnRead}, .GetLocation = OnGetLocation} {}

  static EFI_STATUS EFIAPI OnRead(EFI_PCI_IO_PROTOCOL* self, EFI_PCI_IO_PROTOCOL_WIDTH width,
                                  uint32_t offset, size_t count, void* buffer) {
    const uint64_t address = PciAddress{static_cast<CardInterface*>(self)->bus}.AddressOf(offset);
    for (size_t i = 0; i < count << width; ++i)
      static_cast<uint8_t*>(buffer)[i] = Instance<ProcessorModel>().Load(address + i, 1);
    return EFI_SUCCESS;
  }

  static EFI_STATUS EFIAPI OnGetLocation(EFI_PCI_IO_PROTOCOL* self, size_t* segment, size_t* bus,
                                         size_t* device, size_t* function) {
    *segment = *device = *function = 0;
    *bus = static_cast<CardInterface*>(self)->bus;
    return EFI_SUCCESS;
  }

  uint8_t bus = 0;
};

struct Cards {
  CardInterface in_slot[std::size(kSlots)];
};

}  // namespace

EFI_STATUS InstallProcessorModel() {
  AttachChip(Instance<ProcessorModel>());
  const uint8_t fitted = ReadVariable<uint8_t>(kGraphicsCardsVariable).ValueOr(1);
  for (size_t i = 0; i < std::size(kSlots); ++i) {
    const bool has_card = fitted >> i & 1;
    Instance<ProcessorModel>().AddSlot(kSlots[i], has_card);
    CardInterface& card = Instance<Cards>().in_slot[i];
    card.bus = kSlots[i].bus;
    if (has_card) RETURN_IF_FAILED(Publish<EFI_PCI_IO_PROTOCOL>(card));
  }
  return EFI_SUCCESS;
}

}  // namespace board
