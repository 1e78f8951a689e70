#include "engine/platform_hooks/tpm_items.h"

#include <array>
#include <cstddef>

#include "forms/model/variable.h"
#include "forms/values/value_fields.h"
#include "platform/hardware/hardware.h"
#include "platform/protocols/tpm_information.h"
#include "platform/uefi/protocol.h"
#include "platform/variables/platform_variables.h"
#include "platform/variables/setup_variable.h"

namespace engine {
namespace {

// A bus on which nothing answers reads as all ones.
constexpr uint64_t kTpmAccessRegister = 0xFED40000;
constexpr uint8_t kNoDevice = 0xFF;

// Bytes that pass from the TPM driver to the board's forms, which alone know what they mean.
struct MirroredItem {
  size_t setup_offset;
  size_t information_item;
};
constexpr MirroredItem kMirroredItems[] = {{9, 4},  {10, 9}, {11, 10}, {12, 11}, {14, 12}, {15, 13},
                                           {16, 8}, {17, 3}, {19, 14}, {20, 19}, {25, 23}};

// One item for each hash algorithm, which holds that algorithm's bit.
using BankItems = std::array<uint8_t, sizeof(SetupVariable::tpm_pcr_banks)>;

BankItems SplitBanks(uint32_t bitmap) {
  BankItems items{};
  for (size_t bank = 0; bank < items.size(); ++bank) items[bank] = bitmap & (1U << bank);
  return items;
}

template <typename Item>
void SetItem(size_t offset, const Item& item) {
  forms::SetValueField(forms::kSetupIndex, offset, BytesOf(item));
}

}  // namespace

void RefreshTpmSetupItems() {
  const Bytes cached = forms::CopyCachedValue(forms::kSetupIndex);
  const auto* tpm = LocateProtocol<TPM_INFORMATION_PROTOCOL>();
  if (cached.size() < sizeof(SetupVariable) || !tpm) return;

  for (const MirroredItem& item : kMirroredItems) {
    SetItem(item.setup_offset, tpm->items[item.information_item]);
  }
  const bool missing = FromBytes<SetupVariable>(cached).tpm_selected != 0 &&
                       hardware::ReadMemory<uint8_t>(kTpmAccessRegister) == kNoDevice;
  SetItem(offsetof(SetupVariable, tpm_missing), missing);

  if (const Result<Bytes> active = ReadVariableAlloc(kPcrBitmapVariable)) {
    SetItem(offsetof(SetupVariable, tpm_pcr_banks), SplitBanks(FromBytes<uint8_t>(*active)));
  }
  BankItems supported = SplitBanks(tpm->supported_pcr_banks);
  supported.back() = supported.back() != 0;  // The forms take this one as a flag.
  SetItem(offsetof(SetupVariable, tpm_supported_banks), supported);
}

}  // namespace engine
