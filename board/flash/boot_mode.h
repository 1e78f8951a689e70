// Starting in the modes for a flash update or for recovery, as a real board's early firmware would.
#pragma once

#include "platform/base/status.h"

namespace board {

// When `NextBootMode` asks for it, publishes a hand-off list with that mode and asks for setup. For
// a flash update, the list holds the first \UPDATE.CAP that is found on a drive as a capsule.
EFI_STATUS ApplyBootMode();

}  // namespace board
