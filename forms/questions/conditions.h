// Whether a control is shown, greyed or hidden, and whether the values may be saved.
#pragma once

#include <cstdint>

#include "forms/model/control.h"

namespace forms {

enum class ConditionResult : uint8_t {
  kShown = 0,
  kSuppressed = 1,
  kGreyed = 3,
  kInconsistent = 4,
  kNoSubmit = 5,
};

// Also runs the value expressions of a question on a FORM_MAP page. A condition that cannot be
// evaluated counts as false.
ConditionResult EvaluateControlCondition(const SETUP_CONTROL& control);

// What the conditions from `condition` inward make of `opcode`, which lies in their scope.
ConditionResult EvaluateConditionFor(const SETUP_CONTROL& control, Opcode condition, Opcode opcode);

// True when a NO_SUBMIT_IF forbids saving; the user has then been shown its text.
bool CheckNoSubmit();

}  // namespace forms
