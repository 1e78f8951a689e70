#include "gui/setup/boot/boot_menu_popup.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/boot/boot_menu_entries.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/dialogs/list_popup.h"
#include "gui/setup/dialogs/message_box.h"
#include "gui/setup/input/launch.h"
#include "resources/strings/start_pages.h"

namespace setup {

void OpenBootMenuPopup() {
  std::vector<std::u16string> rows;
  std::vector<size_t> entries;
  for (size_t entry = 0; entry < engine::CountBootMenuEntries(); ++entry) {
    auto name = engine::GetBootMenuEntryName(entry);
    if (!name || engine::IsBootMenuEntryDisabled(entry)) continue;
    rows.push_back(std::move(*name));
    entries.push_back(entry);
  }

  if (rows.empty()) {
    ShowMessage(str::BootMenuTitle, str::NoBootableDevices);
  } else if (const auto row = ChooseFromList(str::BootMenuTitle, rows)) {
    LaunchBootMenuEntry(entries[*row]);
  }
}

void LaunchBootMenuEntry(size_t entry) {
  LaunchFromSetup([entry] { return engine::BootMenuEntry(entry); });
  ShowOpenForm();
}

}  // namespace setup
