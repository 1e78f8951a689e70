#include "gui/setup/wizard/wizards.h"

#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/extensions.h"
#include "gui/setup/input/function_keys.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/session_state.h"
#include "gui/setup/wizard/raid_wizard.h"
#include "gui/setup/wizard/tuning_wizard.h"
#include "platform/uefi/protocols/simple_text_input.h"
#include "platform/variables/boot_flow_variables.h"

namespace setup {
namespace {

struct FirstTab {
  void (*show)() = ShowTuningWizard;
};

void OpenWizard() { SessionState<FirstTab>().show(); }

void OnWizardHotKey() {
  if (IsAdvancedModeShown()) OpenWizard();
}

void ResumeRaidWizard() {
  uint32_t attributes = 0;
  if (ReadVariable<uint8_t>(kWizardRaidFlagVariable, &attributes).ValueOr(0) == 0) return;
  WriteVariable(kWizardRaidFlagVariable, attributes, BytesOf(uint8_t{0}));
  SessionState<FirstTab>().show = ShowRaidWizard;
  OpenWizard();
}

}  // namespace

void RegisterWizards() {
  RegisterFunctionKey(SCAN_F11, OnWizardHotKey);
  RegisterBarButton(BarButton::kTuningWizard, OpenWizard);
  RegisterEntryStep(EntryStage::kRequests, ResumeRaidWizard);
}

}  // namespace setup
