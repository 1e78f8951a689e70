// What the setup service gets from the graphical setup.
#pragma once

#include "engine/service/setup_service.h"

namespace setup {

// Its dialogs answer EFI_NOT_READY while setup does not run.
engine::ServiceFrontEnd& ServiceDialogs();

}  // namespace setup
