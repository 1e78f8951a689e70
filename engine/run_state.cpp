#include "engine/run_state.h"

#include "platform/base/instance.h"

namespace engine {
namespace {

struct RunState {
  EngineState engine_state = ENGINE_STATE_LOADED;
  BootFlow boot_flow_value = BOOT_FLOW_NORMAL;
  AccessLevel password_entered = AccessLevel::kNone;
  bool enter_setup_flag = false;
  bool no_boot_attempt = false;
  bool post_text_enabled = true;
  bool setup_running = false;
  uint32_t start_page_index = 0;
};

RunState& State() { return Instance<RunState>(); }

}  // namespace

EngineState GetEngineState() { return State().engine_state; }
void SetEngineState(EngineState state) { State().engine_state = state; }

BootFlow BootFlowValue() { return State().boot_flow_value; }
void SetBootFlowValue(BootFlow flow) { State().boot_flow_value = flow; }

AccessLevel PasswordEntered() { return State().password_entered; }
void SetPasswordEntered(AccessLevel level) { State().password_entered = level; }

bool EnterSetupFlag() { return State().enter_setup_flag; }
void SetEnterSetupFlag(bool enter) { State().enter_setup_flag = enter; }

bool NoBootAttempt() { return State().no_boot_attempt; }
void SetNoBootAttempt(bool forbidden) { State().no_boot_attempt = forbidden; }

bool PostTextEnabled() { return State().post_text_enabled; }
void SetPostTextEnabled(bool enabled) { State().post_text_enabled = enabled; }

bool SetupRunning() { return State().setup_running; }
void SetSetupRunning(bool running) { State().setup_running = running; }

uint32_t StartPageIndex() { return State().start_page_index; }
void SetStartPageIndex(uint32_t index) { State().start_page_index = index; }

}  // namespace engine
