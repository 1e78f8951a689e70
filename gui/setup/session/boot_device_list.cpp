#include "gui/setup/session/boot_device_list.h"

#include <string>
#include <vector>

#include "engine/hooks/hook_table.h"
#include "engine/post/boot_menu_list.h"
#include "engine/run_state.h"
#include "gui/setup/dialogs/list_popup.h"
#include "gui/toolkit/runtime/compositor.h"
#include "resources/strings/frame.h"

namespace setup {

EFI_STATUS ShowBootDeviceList() {
  // Without its values the menu is empty, but still leads to setup.
  engine::PrepareBootMenu();
  // The password prompt may have drawn on the screen.
  toolkit::CCompositor::GetInstance().InvalidateScreen();

  std::vector<std::u16string> rows;
  std::vector<uint16_t> entries;
  const auto menu = engine::BootMenuList();
  for (size_t entry = 0; entry < menu.size(); ++entry) {
    if (!menu[entry].offered) continue;
    rows.push_back(menu[entry].name);
    entries.push_back(static_cast<uint16_t>(entry));
  }
  rows.push_back(GetLocalizedString(str::EnterSetup));

  const auto choice = RunListPopup(str::SelectBootDevice, str::SelectBootDeviceHelp, rows);
  if (!choice) {
    engine::RunHook(engine::HOOK_BOOT_STARTING);
  } else if (*choice < entries.size()) {
    engine::ChooseBootMenuEntry(entries[*choice]);
  } else {
    engine::SetEnterSetupFlag(true);
  }
  return EFI_SUCCESS;
}

}  // namespace setup
