// Keeps one boot option for each bootable disk.
#pragma once

namespace board {

// A new USB drive goes to the front of `BootOrder` and any other new disk to its end. The option of
// a disk that has gone is deleted. Options that others have made are left alone.
void RefreshDiskOptions();

}  // namespace board
