// The advanced mode's side panel with live readings of the processor, the memory and the rails.
#pragma once

#include "gui/setup/pages/page_node.h"

namespace setup {

void AppendHardwareMonitor(PageNode& root);

}  // namespace setup
