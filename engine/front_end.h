// The graphical setup, as far as the engine calls it. The driver connects one; without it setup is
// never entered.
#pragma once

#include "platform/base/status.h"

namespace engine {

class FrontEnd {
 public:
  // Runs setup, or the boot menu first in ENGINE_STATE_BOOT_MENU, until the user leaves it.
  // EFI_NOT_FOUND, with nothing shown, when there is no graphics output or no pointer.
  virtual EFI_STATUS EnterGraphicalSetup() = 0;

 protected:
  ~FrontEnd() = default;
};

void ConnectFrontEnd(FrontEnd* front_end);
// Null when none is connected.
FrontEnd* GetFrontEnd();

}  // namespace engine
