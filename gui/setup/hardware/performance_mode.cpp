#include "gui/setup/hardware/performance_mode.h"

#include <algorithm>
#include <optional>

#include "gui/setup/hardware/edited_value.h"
#include "platform/base/instance.h"
#include "platform/variables/setup_variable.h"

namespace setup {
namespace {

constexpr VariableId kOverclockingVariable{u"VARSTORE_OCMR_SETTINGS_NAME",
                                           "C05FBA7D-7A92-49E0-BCEE-233B14DCA803"_guid};

struct Overclocking {
  uint8_t other_0[8];
  uint8_t automatic_overclock;
  uint8_t other_9[4];
  uint8_t power_saving;
};
static_assert(offsetof(Overclocking, power_saving) == 13);

struct LastSeen {
  std::optional<Overclocking> settings;
};

void ApplyPerformanceMode(PerformanceMode mode) {
  auto* settings = FindEditedValue<Overclocking>(kOverclockingVariable);
  if (!settings || mode >= PerformanceMode::kCustomized) return;
  settings->power_saving = mode == PerformanceMode::kPowerSaving;
  settings->automatic_overclock = mode == PerformanceMode::kOptimal;
  RememberPerformanceSettings();
}

}  // namespace

PerformanceMode GetPerformanceMode() {
  const auto* setup = FindEditedValue<SetupVariable>(kSetupVariable);
  return std::min(PerformanceMode{setup ? setup->performance_mode : uint8_t{0}},
                  PerformanceMode::kCustomized);
}

void SetPerformanceMode(PerformanceMode mode) {
  auto* setup = FindEditedValue<SetupVariable>(kSetupVariable);
  if (!setup || PerformanceMode{setup->performance_mode} == mode) return;
  setup->performance_mode = static_cast<uint8_t>(mode);
  ApplyPerformanceMode(mode);
  forms::Edits().reset_required = true;
}

void DetectCustomPerformance() {
  const auto& seen = Instance<LastSeen>().settings;
  if (!seen) RememberPerformanceSettings();
  const auto* now = FindEditedValue<Overclocking>(kOverclockingVariable);
  auto* setup = FindEditedValue<SetupVariable>(kSetupVariable);
  if (!now || !setup) return;
  if (now->power_saving != seen->power_saving ||
      now->automatic_overclock != seen->automatic_overclock) {
    setup->performance_mode = static_cast<uint8_t>(PerformanceMode::kCustomized);
  }
}

void RememberPerformanceSettings() {
  if (const auto* settings = FindEditedValue<Overclocking>(kOverclockingVariable))
    Instance<LastSeen>().settings = *settings;
}

}  // namespace setup
