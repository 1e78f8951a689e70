// The two moments at which a password is asked for. Three wrong answers halt the machine.
#pragma once

namespace engine {

// At POST, when a user password is set. Returns whether a prompt was drawn.
bool CheckBootPassword();

// Before setup or the boot menu, when an administrator password is set.
void CheckSetupEntryPassword();

}  // namespace engine
