#include "engine/startup/setup_cleanup.h"

#include "forms/binding/binding.h"
#include "forms/questions/callbacks.h"
#include "forms/values/value_cache.h"
#include "platform/hii/text_metrics.h"
#include "textui/screen/text_screen.h"

namespace engine {

void SetupCleanup() {
  forms::CallbackAllControls(forms::BrowserAction::kFormClose);
  forms::UnbindSetupPages();
  forms::ReleaseValueCaches();
  ReleaseGlyphWidthCache();
  textui::ClearConsole();
}

}  // namespace engine
