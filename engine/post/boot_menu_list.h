// The engine's side of the boot menu that F8 opens: its entries, and booting the choice.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/base/status.h"

namespace engine {

struct BootMenuItem {
  std::u16string name;
  bool offered = false;  // False for hidden and disabled entries, which are never booted.
};

// Checks the password, reloads the values and fills the list; nothing is chosen afterwards.
EFI_STATUS PrepareBootMenu();

// Indexed by boot menu entry.
std::span<const BootMenuItem> BootMenuList();

void ChooseBootMenuEntry(uint16_t entry);

// Boots the chosen entry and, when that returns, the other offered ones. With nothing chosen it
// follows BootOrder. Does nothing when the user asked for setup.
void BootChosenThenOthers();

}  // namespace engine
