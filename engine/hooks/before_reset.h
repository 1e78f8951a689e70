// What the board does to its hardware before setup resets the machine.
#pragma once

namespace engine {

void ClearCmosFlagBeforeReset();

// Makes SATA drives forget their software settings, a frozen security state among them, at the
// coming reset.
void PreResetSataCommand();

}  // namespace engine
