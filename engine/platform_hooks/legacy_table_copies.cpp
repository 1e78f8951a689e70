#include "engine/platform_hooks/legacy_table_copies.h"

#include <array>

#include "platform/base/instance.h"
#include "platform/hardware/hardware.h"
#include "platform/protocols/legacy_region_placement.h"
#include "platform/uefi/configuration_tables.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/platform_variables.h"
#include "platform/variables/setup_variable.h"

namespace engine {
namespace {

constexpr size_t kAlignment = 16;
constexpr size_t kAcpiRootPointerSize = 36;
constexpr size_t kSmbiosEntryPointSize = 31;
constexpr char kEfiSignature[] = "IFE$";

constexpr uint32_t kSystemConfigurationMsr = 0xC0010010;
constexpr uint64_t kFixedRangeDramBits = 0b11 << 18;  // Enables them, and lets them be changed.

// The fixed-range MTRRs of 0xE0000 to 0xFFFFF.
using BiosAreaMtrrs = std::array<uint64_t, 4>;
constexpr uint32_t kBiosAreaMsrs[] = {0x26E, 0x26F, 0x26C, 0x26D};
constexpr uint64_t kReadAndWriteDram = 0x1818181818181818;

struct TableCopies {
  LEGACY_PLACEMENT root_pointer;
};

// Returns the values that were replaced.
BiosAreaMtrrs ExchangeMtrrs(BiosAreaMtrrs values) {
  const uint64_t configuration = hardware::ReadMsr(kSystemConfigurationMsr);
  hardware::WriteMsr(kSystemConfigurationMsr, configuration | kFixedRangeDramBits);
  for (size_t i = 0; i < values.size(); ++i) {
    const uint64_t previous = hardware::ReadMsr(kBiosAreaMsrs[i]);
    hardware::WriteMsr(kBiosAreaMsrs[i], values[i]);
    values[i] = previous;
  }
  hardware::WriteMsr(kSystemConfigurationMsr, configuration);
  return values;
}

// Sends reads and writes of the BIOS area to memory, rather than to the flash, while it lives.
class FixedMtrrDramAccess {
 public:
  FixedMtrrDramAccess() {
    saved_.fill(kReadAndWriteDram);
    saved_ = ExchangeMtrrs(saved_);
  }
  FixedMtrrDramAccess(const FixedMtrrDramAccess&) = delete;
  FixedMtrrDramAccess& operator=(const FixedMtrrDramAccess&) = delete;
  ~FixedMtrrDramAccess() { ExchangeMtrrs(saved_); }

 private:
  BiosAreaMtrrs saved_{};
};

}  // namespace

void CopyTablesToLegacyRegion() {
  const void* root_pointer = GetConfigurationTable(kAcpi20TableGuid);
  if (!root_pointer) root_pointer = GetConfigurationTable(kAcpi10TableGuid);
  auto* region = LocateProtocol<LEGACY_REGION_PLACEMENT_PROTOCOL>();
  if (!root_pointer || !region || VariableExists(kNoLegacyTablesVariable)) return;

  region->Place(root_pointer, kAlignment, kAcpiRootPointerSize,
                &Instance<TableCopies>().root_pointer);
  region->Place(kEfiSignature, kAlignment, sizeof kEfiSignature, nullptr);
  if (const void* smbios = GetConfigurationTable(kSmbiosTableGuid)) {
    region->Place(smbios, kAlignment, kSmbiosEntryPointSize, nullptr);
  }
}

void ClearLegacyTableCopies() {
  const LEGACY_PLACEMENT& copy = Instance<TableCopies>().root_pointer;
  const Result<SetupVariable> setup = ReadSetupVariable();
  if (copy.address == 0 || !setup || setup->csm_state != kCsmOn) return;

  const FixedMtrrDramAccess writable;
  for (uint64_t i = 0; i < copy.size; ++i) hardware::WriteMemory<uint8_t>(copy.address + i, 0);
}

}  // namespace engine
