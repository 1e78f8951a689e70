#include "gui/setup/hardware/processor.h"

namespace setup {
namespace {

using hardware::PciAddress;

constexpr uint32_t kExtendedSignatureLeaf = 0x80000001;
constexpr uint32_t kFamilyMask = 0x0FFF0F00;
constexpr uint32_t kSocketPackage = 2;

struct Family {
  uint32_t signature = 0;
  CpuGeneration generation = CpuGeneration::kUnknown;
  std::optional<PciAddress> chipset_bridge;
  std::optional<PciAddress> internal_bridge;
};

constexpr Family kFamilies[] = {
    {0x660F00, CpuGeneration::kFirst, PciAddress{0, 2, 4}, PciAddress{0, 0, 0}},
    {0x800F00, CpuGeneration::kSecond, PciAddress{0, 1, 3}, PciAddress{0, 8, 1}},
    {0x810F00, CpuGeneration::kThird, PciAddress{0, 1, 2}, PciAddress{0, 8, 2}},
    {0x820F00, CpuGeneration::kFourth},
};

Family InstalledFamily() {
  const CpuidResult id = hardware::Cpuid(kExtendedSignatureLeaf);
  for (const Family& family : kFamilies) {
    if ((id.eax & kFamilyMask) == family.signature && id.ebx >> 28 == kSocketPackage) return family;
  }
  return {};
}

}  // namespace

CpuGeneration GetCpuGeneration() { return InstalledFamily().generation; }

std::optional<PciAddress> GetChipsetBridgeLocation() { return InstalledFamily().chipset_bridge; }

std::optional<PciAddress> GetInternalBridgeLocation() { return InstalledFamily().internal_bridge; }

}  // namespace setup
