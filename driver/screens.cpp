#include "driver/screens.h"

#include "gui/setup/easy_mode/easy_mode.h"
#include "gui/setup/fans/fan_page.h"
#include "gui/setup/favorites/favorites_page.h"
#include "gui/setup/hardware/graphics_page.h"
#include "gui/setup/hardware/hardware_info.h"
#include "gui/setup/saving/confirm_actions.h"
#include "gui/setup/screenshot/screenshot.h"
#include "gui/setup/secure_erase/secure_erase.h"
#include "gui/setup/session/entry_steps.h"
#include "gui/setup/start/start_page.h"
#include "gui/setup/wizard/wizards.h"
#include "update/flash/flash_tool.h"

namespace driver {

void RegisterScreens() {
  setup::RegisterEntryStep(setup::EntryStage::kPlatformData, setup::PrepareHardwareInfo);
  setup::RegisterGraphicsPage();
  setup::RegisterConfirmActions();
  setup::RegisterEasyMode();
  setup::RegisterStartPages();
  update::RegisterFlashTool();
  setup::RegisterWizards();
  setup::RegisterScreenshot();
  setup::RegisterFavorites();
  setup::RegisterFanControl();
  setup::RegisterSecureErase();
}

}  // namespace driver
