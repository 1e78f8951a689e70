// The tuning wizard: asks how the computer is used and cooled, shows the gain that the platform
// expects, and has the platform tune it.
#pragma once

namespace setup {

// Shows the first step. Earlier choices are kept until setup ends.
void ShowTuningWizard();

}  // namespace setup
