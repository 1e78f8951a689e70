/*
 * Estimates and applies an automatic overclock from the scenario and cooler chosen in the setup
 * data. Both entry points fetch that data anew at each call, and both take the ratio from
 * ExtraRatio(), so the promised processor gain matches what is applied.
 */
#include "board/devices/tuning.h"

#include "board/forms/formset.h"
#include "board/image.h"
#include "platform/protocols/setup_service.h"
#include "platform/protocols/tuning_estimate.h"
#include "platform/uefi/protocol.h"

namespace board {
namespace {

using formset::SetupStore;

constexpr uint32_t kStockRatio = 36;
constexpr uint8_t kManualOverclocking = 1;

SetupStore* EditedSettings() {
  auto* const service = LocateProtocol<SETUP_SERVICE_PROTOCOL>();
  void* data = nullptr;
  size_t size = 0;
  if (service == nullptr ||
      Failed(service->FindSetupDataEntry(SetupStore::kName, &SetupStore::kGuid, &data, &size))) {
    return nullptr;
  }
  // Apply() writes through this pointer, so an entry smaller than SetupStore is refused.
  return size >= sizeof(SetupStore) ? static_cast<SetupStore*>(data) : nullptr;
}

bool IsForGaming(const SetupStore& settings) {
  return static_cast<TuningScenario>(settings.tuning_scenario) == TuningScenario::kGaming;
}

// How far the cooling lets the core ratio rise.
uint32_t ExtraRatio(const SetupStore& settings) {
  const uint32_t base = IsForGaming(settings) ? 3 : 1;
  switch (static_cast<TuningCooler>(settings.tuning_cooler)) {
    case TuningCooler::kTower: return base + 1;
    case TuningCooler::kWater: return base + 3;
    default: return base;
  }
}

uint8_t EFIAPI Estimate(TunedPart part) {
  constexpr uint8_t kGamingDramGain = 9;
  constexpr uint8_t kDailyDramGain = 3;
  const SetupStore* const settings = EditedSettings();
  if (settings == nullptr) return 0;
  // Percentage over the stock ratio, rounded down: gaming with water cooling gives 3 + 3 = 6, so
  // 100 * 6 / 36 = 16.
  if (part == TunedPart::kCpu) return 100 * ExtraRatio(*settings) / kStockRatio;
  return IsForGaming(*settings) ? kGamingDramGain : kDailyDramGain;
}

void EFIAPI Apply() {
  if (SetupStore* const settings = EditedSettings()) {
    settings->overclock_mode = kManualOverclocking;
    // For the same choices this sets 36 + 6 = 42.
    settings->core_ratio = kStockRatio + ExtraRatio(*settings);
  }
}

constexpr TUNING_ESTIMATE_PROTOCOL kTuning{Estimate, Apply};

}  // namespace

EFI_STATUS InstallTuning() { return Publish(kTuning); }

}  // namespace board
