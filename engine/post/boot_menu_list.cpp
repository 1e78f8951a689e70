#include "engine/post/boot_menu_list.h"

#include <optional>
#include <vector>

#include "engine/boot/boot_menu_entries.h"
#include "engine/boot/launch.h"
#include "engine/boot/option_order.h"
#include "engine/legacy/legacy_groups.h"
#include "engine/post/setup_entry.h"
#include "engine/run_state.h"
#include "forms/values/value_cache.h"
#include "platform/base/instance.h"
#include "textui/screen/text_screen.h"

namespace engine {
namespace {

struct BootMenu {
  std::vector<BootMenuItem> boot_menu_list;
  std::optional<uint16_t> chosen_entry;
};

BootMenu& Menu() { return Instance<BootMenu>(); }

void BootVisibleOptionsInOrder() {
  const OptionOrder order = StoredOrder(BootOptions());
  for (std::span<const uint16_t> rest = order; !rest.empty(); rest = rest.subspan(1)) {
    const BOOT_OPTION* option = FindBootOption(rest.front());
    if (option == nullptr || !option->IsActive() || option->IsHidden()) continue;
    if (option->IsLegacy() && !HasBootableLegacyDevice(*option)) continue;
    BootOptionByNumber(rest.front(), rest);
  }
}

}  // namespace

EFI_STATUS PrepareBootMenu() {
  Menu() = {};
  PrepareSetupEntry();
  PublishBootMenuCount();
  RETURN_IF_FAILED(forms::LoadValueCache(&forms::StdDefaultValues()));
  textui::SetPostScreenSize(textui::kFullScreenSize);

  for (size_t entry = 0, count = CountBootMenuEntries(); entry < count; ++entry) {
    const auto name = GetBootMenuEntryName(entry);
    Menu().boot_menu_list.push_back(
        {.name = name.value_or(u""), .offered = name && !IsBootMenuEntryDisabled(entry)});
  }
  return EFI_SUCCESS;
}

std::span<const BootMenuItem> BootMenuList() { return Menu().boot_menu_list; }

void ChooseBootMenuEntry(uint16_t entry) { Menu().chosen_entry = entry; }

void BootChosenThenOthers() {
  if (EnterSetupFlag()) return;
  // A loader can come back into setup, which builds the menu anew.
  const BootMenu menu = Menu();
  if (!menu.chosen_entry) {
    BootVisibleOptionsInOrder();
    return;
  }
  BootMenuEntry(*menu.chosen_entry);
  for (size_t entry = 0; entry < menu.boot_menu_list.size(); ++entry) {
    if (entry != menu.chosen_entry && menu.boot_menu_list[entry].offered) BootMenuEntry(entry);
  }
}

}  // namespace engine
