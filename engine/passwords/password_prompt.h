// Asking for the user or administrator password.
#pragma once

#include <cstdint>

#include "engine/run_state.h"

namespace engine {

// Asks until a password is right or the tries are used up; Escape uses none. Sets the access level
// and returns it, or kNone.
AccessLevel RunTextPasswordPrompt(uint64_t tries);

// Runs CheckBootPassword unless the platform has switched the check off. Returns whether a prompt
// was drawn.
bool CheckUserPasswordHook();

}  // namespace engine
