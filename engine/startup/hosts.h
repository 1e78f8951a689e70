// The engine as the folders below it see it.
#pragma once

#include "forms/host.h"
#include "textui/host.h"

namespace engine {

forms::Host& FormsHost();
textui::Host& TextUiHost();

}  // namespace engine
