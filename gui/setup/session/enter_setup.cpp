#include "gui/setup/session/enter_setup.h"

#include <utility>

#include "engine/hooks/hook_table.h"
#include "engine/post/setup_entry.h"
#include "engine/run_state.h"
#include "engine/startup/setup_cleanup.h"
#include "forms/binding/binding.h"
#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/values/defaults.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "platform/base/instance.h"
#include "platform/base/scope_exit.h"

namespace setup {
namespace {

struct SetupData {
  bool prepared = false;
};

EFI_STATUS LoadValues() {
  const ScopeExit read_storage_next_time{forms::FreeValueSnapshot};
  RETURN_IF_FAILED(forms::PrepareDefaultCaches());
  RETURN_IF_FAILED(forms::LoadValueCache(&forms::StdDefaultValues()));
  // A driver may hand its values to the browser as its forms open, so they must be read first.
  forms::CallbackAllControls(forms::BrowserAction::kFormOpen);
  forms::CallbackAllControls(forms::BrowserAction::kRetrieve);
  return EFI_SUCCESS;
}

void ClearChangeMarker() {
  constexpr uint8_t kNoChange[2] = {};
  if (const auto marker = forms::FindChangeMarkerVariable()) {
    forms::SetValueFieldQuiet(*marker, 0, kNoChange);
  }
}

EFI_STATUS PrepareSetupData() {
  Instance<SetupData>().prepared = true;
  forms::Edits().exit_requested = false;
  RETURN_IF_FAILED(forms::BindSetupPages());
  RETURN_IF_FAILED(LoadValues());
  engine::RunHook(engine::HOOK_SETUP_PAGES_PREPARE);
  engine::RunHook(engine::HOOK_SETUP_ENTERED);
  ClearChangeMarker();
  forms::EntryValues() = forms::CurrentValues();
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS EnterSetup() {
  engine::SetEnterSetupFlag(false);
  engine::PrepareSetupEntry();
  // The password prompt may have drawn on the screen.
  toolkit::CCompositor::GetInstance().InvalidateScreen();
  RETURN_IF_FAILED(PrepareSetupData());

  RunEntrySteps(EntryStage::kPlatformData);
  RunEntrySteps(EntryStage::kScreens);
  BuildAdvancedMode();
  RunEntrySteps(EntryStage::kAdvancedModeBuilt);
  ShowAdvancedMode();
  // Keys typed while setup loaded were meant for the screen before, such as the hot key that a
  // person presses again and again at the logo.
  toolkit::CApplication::GetInstance().DropKeysTypedBeforeNextFrame();
  RunEntrySteps(EntryStage::kRequests);
  return EFI_SUCCESS;
}

void ReleaseSetupData() {
  if (!std::exchange(Instance<SetupData>().prepared, false)) return;
  engine::SetupCleanup();
  forms::EntryValues() = {};
}

}  // namespace setup
