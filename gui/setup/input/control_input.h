// What choosing one of the engine's controls, or giving it a value, does.
#pragma once

#include "forms/model/control.h"
#include "gui/toolkit/values/value.h"

namespace setup {

// Follows a link, runs an action, asks for a password or changes the value; then brings the open
// form up to date. The control is a copy, since any of this can rebuild its row. False when a new
// value met an objection: it did not stand, or its driver showed something of its own on the
// screen while it judged it.
bool ActivateControl(forms::SETUP_CONTROL control, const toolkit::Value& value);

}  // namespace setup
