#include "engine/hooks/hook_table.h"
#include "engine/post/graphics_screen.h"
#include "engine/run_state.h"
#include "engine/startup/hosts.h"
#include "platform/base/instance.h"

namespace engine {
namespace {

class EngineTextUiHost final : public textui::Host {
 public:
  Phase CurrentPhase() override {
    if (GetEngineState() == ENGINE_STATE_IN_SETUP) return Phase::kSetup;
    return GetEngineState() == ENGINE_STATE_BOOTING ? Phase::kBooting : Phase::kPost;
  }
  ACTION_CODE MapKeyToAction(const KEY_RECORD& key) override { return engine::MapKeyToAction(key); }
  textui::ColorScheme GetColorScheme() override { return AskHook(HOOK_GET_COLORS); }
  void ClearGraphicsScreen() override { engine::ClearGraphicsScreen(); }
  void OnInputLimit() override { RunHook(HOOK_INPUT_LIMIT); }
};

}  // namespace

textui::Host& TextUiHost() { return Instance<EngineTextUiHost>(); }

}  // namespace engine
