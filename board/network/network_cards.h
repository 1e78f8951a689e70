// What the board adds to the stock firmware's network drivers: while TavoPppoeData is enabled, the
// IP packets of the card that it names travel in its PPPoE session.
#pragma once

#include "platform/base/status.h"

namespace board {

// Also gives FTMActiveFlag its factory value.
EFI_STATUS InstallNetworkCards();

}  // namespace board
