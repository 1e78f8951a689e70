// The "Lumo Tuning Wizard": one page with a tab for automatic tuning and one for building a RAID
// volume.
#pragma once

namespace setup {

// Binds F11, the advanced mode's button, and the request to go on with RAID after a restart.
void RegisterWizards();

}  // namespace setup
