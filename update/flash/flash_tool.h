// Lumo Flash: the tool that updates the firmware.
#pragma once

#include "update/flash/flash_page.h"

namespace update {

// Has the graphical setup open the tool for its action, and in the update and recovery boot modes.
void RegisterFlashTool();

// The page of the tool. Only while the tool is open.
FlashPage& OpenFlashPage();

}  // namespace update
