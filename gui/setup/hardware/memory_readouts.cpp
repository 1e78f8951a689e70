#include "gui/setup/hardware/memory_readouts.h"

#include "gui/setup/hardware/memory_fields.h"
#include "gui/setup/hardware/sensors.h"
#include "platform/base/format.h"
#include "platform/hardware/pci_config.h"
#include "platform/uefi/protocol.h"

namespace setup {
namespace {

using namespace memory_fields;
using hardware::PciAddress;

enum class Layout : uint8_t { kFirstGeneration = 1, kUnified = 2, kUnifiedSwapped = 3 };

// The first generation's one controller.
constexpr PciAddress kAddressMap{0, 24, 1};
constexpr uint16_t kChannelSelect = 0x10C;
constexpr uint32_t kChannelSelectBits = 0x7;
constexpr PciAddress kController{0, 24, 2};
constexpr uint16_t kChipSelectBases[] = {0x40, 0x48};
constexpr uint16_t kIndirectOffset = 0x98;
constexpr uint16_t kIndirectData = 0x9C;
constexpr uint32_t kIndirectDone = 1U << 31;
constexpr int kMaxPolls = 1000;

// The later ones, on the system management network.
constexpr PciAddress kRootComplex{0, 0, 0};
constexpr uint16_t kNetworkIndex = 0xB8;
constexpr uint16_t kNetworkData = 0xBC;
constexpr uint32_t kLowController = 0x50000;
constexpr uint32_t kHighController = 0x150000;
constexpr uint32_t kClockRegister = 0x200;
constexpr uint32_t kClockBits = 0x7F;

Layout QueryPlatformTokenNibble() {
  uint64_t value = 0;
  if (auto* tokens = LocateProtocol<PLATFORM_TOKEN_PROTOCOL>()) {
    tokens->GetToken(tokens, PLATFORM_TOKEN_PROTOCOL::kMemoryLayoutToken, &value);
  }
  return static_cast<Layout>(value & 0xF);
}

bool IsUnified(Layout layout) {
  return layout == Layout::kUnified || layout == Layout::kUnifiedSwapped;
}

uint16_t KeyOf(const IndirectField& row) { return row.field.key; }
uint16_t KeyOf(const auto& row) { return row.key; }

template <typename Row, size_t kCount>
const Row* Find(const Row (&table)[kCount], uint16_t key) {
  for (const Row& row : table) {
    if (KeyOf(row) == key) return &row;
  }
  return nullptr;
}

uint32_t Extract(const Field& field, uint32_t value, bool channel_b) {
  return (value >> (field.shift + (channel_b ? field.extra_shift_for_b : 0)) & field.mask) +
         field.bias;
}

std::u16string NumberText(uint32_t value) { return FormatString(u"%5d", value); }

std::u16string ReadDctIndirectField(const IndirectField& row) {
  kController.Write32(kIndirectOffset, row.field.offset);
  for (int polls = 0; !(kController.Read<uint32_t>(kIndirectOffset) & kIndirectDone); ++polls) {
    if (polls == kMaxPolls) return {};
    BootServices().Stall(1);
  }
  const uint32_t code = Extract(row.field, kController.Read<uint32_t>(kIndirectData), false);
  for (const Ohms& ohms : row.texts) {
    if (ohms.code == code) return ohms.text;
  }
  return NumberText(0);
}

std::u16string ReadDctField(uint16_t key, bool channel_b) {
  kAddressMap.Write32(
      kChannelSelect,
      (kAddressMap.Read<uint32_t>(kChannelSelect) & ~kChannelSelectBits) | (channel_b ? 1 : 0));
  if ((kController.Read<uint32_t>(kChipSelectBases[0]) |
       kController.Read<uint32_t>(kChipSelectBases[1])) == 0)
    return {};
  if (const Field* field = Find(kDirect, key)) {
    return NumberText(Extract(*field, kController.Read<uint32_t>(field->offset), channel_b));
  }
  const IndirectField* indirect = Find(kIndirect, key);
  return indirect ? ReadDctIndirectField(*indirect) : u"";
}

std::u16string ReadUnifiedField(uint16_t key, uint32_t controller) {
  const auto read = [controller](uint32_t offset) {
    kRootComplex.Write32(kNetworkIndex, controller + offset);
    return kRootComplex.Read<uint32_t>(kNetworkData);
  };
  const Field* field = Find(kUnified, key);
  if (!field || (read(kClockRegister) & kClockBits) == 0) return {};
  return NumberText(Extract(*field, read(field->offset), false));
}

}  // namespace

std::optional<ReadoutKind> HasDramReadout(uint16_t key) {
  const Layout layout = QueryPlatformTokenNibble();
  if (layout == Layout::kFirstGeneration && (Find(kDirect, key) || Find(kIndirect, key)))
    return ReadoutKind::kPerChannel;
  if (IsUnified(layout) && Find(kUnified, key)) return ReadoutKind::kPerChannel;
  if (Find(kRails, key)) return ReadoutKind::kVoltage;
  return std::nullopt;
}

std::u16string GetDramReadoutText(uint16_t key, ReadoutColumn column) {
  if (column == ReadoutColumn::kVoltage) {
    const Rail* rail = Find(kRails, key);
    const uint64_t millivolts = rail ? ReadRailVoltage(rail->guid) : 0;
    return FormatString(u"%d.%03dV", millivolts / 1000, millivolts % 1000);
  }
  const Layout layout = QueryPlatformTokenNibble();
  const bool channel_b = column == ReadoutColumn::kChannelB;
  if (layout == Layout::kFirstGeneration) return ReadDctField(key, channel_b);
  if (!IsUnified(layout)) return {};
  return ReadUnifiedField(
      key, channel_b == (layout == Layout::kUnified) ? kLowController : kHighController);
}

}  // namespace setup
