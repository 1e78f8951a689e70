#include "gui/setup/session/graphical_setup.h"

#include "engine/hooks/hook_table.h"
#include "engine/post/graphics_screen.h"
#include "engine/run_state.h"
#include "forms/values/value_cache.h"
#include "gui/setup/session/boot_device_list.h"
#include "gui/setup/session/enter_setup.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/session/screen_session.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/desktop.h"
#include "platform/hardware/reset.h"
#include "platform/protocols/pointer_device.h"
#include "platform/uefi/hand_off.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/tables.h"
#include "platform/variables/boot_flow_variables.h"

namespace setup {
namespace {

void ResetMachine() {
  engine::RunHook(engine::HOOK_BEFORE_RESET);
  if (hardware::IsPowerCycleArmed()) hardware::ResetWithPowerCycle();
  RuntimeServices().ResetSystem(EfiResetWarm, EFI_SUCCESS, 0, nullptr);
}

// Returns when the user asks for setup, or nothing boots. The chosen program runs between two
// sessions, so it has the screen, the pointer and the memory to itself.
EFI_STATUS RunBootMenu(EFI_GRAPHICS_OUTPUT_PROTOCOL& output, PointerDeviceProtocol& pointer) {
  const engine::Resolution resolution = engine::GetScreenResolution();
  engine::SetEnterSetupFlag(false);
  RETURN_IF_FAILED(RunScreenSession(output, pointer, ShowBootDeviceList));

  pointer.Suspend();
  pointer.Detach();
  engine::RunHook(engine::HOOK_BOOT_MENU_CHOSEN);
  pointer.Attach(PointerDeviceProtocol::kAttachModeSetup);
  pointer.Resume();

  engine::SetClosestGraphicsMode(resolution);
  engine::SetEnterSetupFlag(true);
  return EFI_SUCCESS;
}

EFI_STATUS RunGraphicalSetup() {
  const EntryStep start_update = UpdateTool();
  if (start_update && IsFirmwareUpdateBootMode()) {
    start_update();
  } else {
    RETURN_IF_FAILED(EnterSetup());
    if (start_update && ReadVariable<uint8_t>(kEnterLumoUpdateVariable).ValueOr(0) == 1) {
      start_update();
    }
  }
  // A tool that waits in a dialog may have ended setup already.
  toolkit::CApplication& application = toolkit::CApplication::GetInstance();
  if (!application.IsQuitting()) application.Run();
  return EFI_SUCCESS;
}

}  // namespace

EFI_STATUS EnterGraphicalSetup() {
  if (toolkit::CDesktop::GetInstance().IsOpen()) return EFI_ALREADY_STARTED;
  auto* const output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
  auto* const pointer = LocateProtocol<PointerDeviceProtocol>();
  if (!output || !pointer) return EFI_NOT_FOUND;
  engine::SetGopMode1024();

  EFI_STATUS status = EFI_SUCCESS;
  if (engine::GetEngineState() == engine::ENGINE_STATE_BOOT_MENU) {
    status = RunBootMenu(*output, *pointer);
  }
  if (!Failed(status)) {
    engine::SetEngineState(engine::ENGINE_STATE_IN_SETUP);
    status = RunScreenSession(*output, *pointer, RunGraphicalSetup);
  }
  pointer->Stop();
  ReleaseSetupData();
  if (forms::Edits().reset_required) ResetMachine();
  return status;
}

}  // namespace setup
