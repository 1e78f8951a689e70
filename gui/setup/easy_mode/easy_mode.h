// The one-screen overview: what is in the machine, live sensors, the tuning profile and the boot
// priority. F7 swaps between it and the advanced mode.

#pragma once

namespace setup {

bool IsEasyModeShown();
void EnterEasyMode();
// If the settings ask for setup to open in the easy mode.
void EnterEasyModeIfPreferred();

void RegisterEasyMode();

}  // namespace setup
