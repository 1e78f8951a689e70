#include "engine/platform_hooks/csm_settings.h"

#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "platform/protocols/boot_signals.h"
#include "platform/uefi/event.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/platform_variables.h"
#include "platform/variables/setup_variable.h"

namespace engine {
namespace {

struct CsmWatch {
  uint8_t entry_state = kCsmOn;
  bool forced = false;
  Event before_save;
};

// The cache's own bytes, so that the save stores what is written there. Empty when there are none.
MutableByteSpan CachedBytesOf(const VariableId& variable) {
  const std::optional<uint32_t> index = forms::FindVariable(variable.name, variable.guid);
  if (!index || *index >= forms::CurrentValues().size()) return {};
  return forms::CurrentValues()[*index];
}

void ChooseCsmAutomatically(SetupVariable& setup, bool forced) {
  const bool secure_boot = FromBytes<uint8_t>(CachedBytesOf(kSecureBootSetupVariable)) == 1;
  setup.csm_state = secure_boot && !forced ? kCsmOff : kCsmOn;

  // The values by which the platform's forms say "decide for me".
  setup.boot_device_filter = 0;
  setup.network_boot_policy = 5;
  setup.storage_boot_policy = 5;
  setup.video_boot_policy = 2;
  setup.other_device_boot_policy = 5;
}

void AdjustCsmSettingsOnSave() {
  CsmWatch& watch = Instance<CsmWatch>();
  watch.before_save.Close();
  const MutableByteSpan cached = CachedBytesOf(kSetupVariable);
  if (cached.size() < sizeof(SetupVariable)) return;

  auto setup = FromBytes<SetupVariable>(cached);
  if (setup.csm_choice != 0) {
    setup.csm_state = setup.csm_choice;
  } else {
    ChooseCsmAutomatically(setup, watch.forced);
  }
  CopyBytes(cached, BytesOf(setup));

  // Default orders that were made without the module know nothing of the legacy devices.
  if (watch.entry_state == kCsmOff && setup.csm_state == kCsmOn) {
    DeleteVariable(kDefaultBootOrderVariable);
    DeleteVariable(kDefaultLegacyDevOrderVariable);
  }
}

}  // namespace

void PrepareCsmSettings() {
  DeleteVariable(kVgaNotFoundVariable);
  const Result<SetupVariable> setup = ReadSetupVariable();
  CsmWatch& watch = Instance<CsmWatch>();
  watch.entry_state = setup ? setup->csm_state : kCsmOn;
  watch.forced = VariableExists(kForceCsmVariable);
  watch.before_save =
      Event::OnProtocolInstalled(BEFORE_SAVE_SIGNAL, TPL_CALLBACK, AdjustCsmSettingsOnSave)
          .ValueOr({});
}

}  // namespace engine
