// The RAID wizard: switches the SATA controller to RAID mode and, after the restart, leads from the
// choice of ports to a new volume.
#pragma once

namespace setup {

// Shows the first step that is still to be done. Earlier choices are kept until setup ends.
void ShowRaidWizard();

}  // namespace setup
