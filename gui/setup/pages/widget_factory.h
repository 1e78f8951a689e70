// Makes the widget of a kind.
#pragma once

#include "gui/setup/pages/widget_kind.h"
#include "gui/toolkit/widgets/control.h"

namespace setup {

// The widget belongs to `parent`.
toolkit::CControl& CreateWidget(Widget kind, toolkit::CView& parent);

}  // namespace setup
