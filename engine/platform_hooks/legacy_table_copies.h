// Copies of the firmware tables' entry points in the BIOS area, for operating systems that boot
// through EFI but still look for them there.
#pragma once

namespace engine {

void CopyTablesToLegacyRegion();

// The compatibility module brings an ACPI root pointer of its own, which must be the only one.
void ClearLegacyTableCopies();

}  // namespace engine
