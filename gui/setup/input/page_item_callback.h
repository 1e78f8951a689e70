// The one function to which the widgets of every page report.
#pragma once

#include "gui/toolkit/widgets/control_event.h"

namespace setup {

// Runs a GUI item's handlers, acts on an engine control, or looks an unused key up among the hot
// keys. `id` is the ItemRecord of the widget's node, or null when the node is gone.
void PageItemCallback(toolkit::ControlItem* id, toolkit::ControlEvent& event);

}  // namespace setup
