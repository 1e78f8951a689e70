// Reads a question's flags and defaults from its opcode and from the opcodes in its scope.
#pragma once

#include "forms/model/control.h"

namespace forms {

// `control` must have its handle and opcode. Its value width stays 0 when it has no default, so
// that loading defaults leaves its stored value alone.
void ReadQuestionScope(SETUP_CONTROL& control);

// CONTROL_TYPE_CHECKBOX, or CONTROL_TYPE_CHECKBOX_GUID when its scope holds the marker.
CONTROL_TYPE GetCheckboxType(Opcode checkbox);

}  // namespace forms
