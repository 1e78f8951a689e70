// `InputPanelProtocol`: an on-screen keyboard whose keys arrive through the board's keyboard
// driver.
#pragma once

#include "platform/base/status.h"

namespace board {

EFI_STATUS InstallInputPanel();

}  // namespace board
