#include "engine/post/setup_entry.h"

#include <utility>

#include "engine/front_end.h"
#include "engine/hooks/hook_table.h"
#include "engine/post/graphics_screen.h"
#include "engine/run_state.h"
#include "engine/startup/version_strings.h"
#include "platform/base/instance.h"
#include "platform/protocols/post_signals.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/status_report.h"

namespace engine {
namespace {

constexpr uint32_t kUserSetupProgressCode = 0x03050007;

struct SetupEntry {
  bool prepared = false;
};

}  // namespace

EFI_STATUS RunSetup() {
  FrontEnd* front_end = GetFrontEnd();
  if (front_end == nullptr) return EFI_NOT_FOUND;
  SetSetupRunning(true);
  UpdateVersionStrings();
  const EFI_STATUS status = front_end->EnterGraphicalSetup();
  SetSetupRunning(false);
  return status;
}

void PrepareSetupEntry() {
  if (std::exchange(Instance<SetupEntry>().prepared, true)) return;
  SignalProtocolGuid(SETUP_ENTRY_SIGNAL);
  RunHook(HOOK_SETUP_ENTRY_PREPARE);
  const EngineState state = GetEngineState();
  if (state == ENGINE_STATE_ENTERING_SETUP || state == ENGINE_STATE_IN_SETUP) SetGopMode1024();
  SignalProtocolGuid(SETUP_ENTRY_SIGNAL);
  ReportProgress(kUserSetupProgressCode);
}

}  // namespace engine
