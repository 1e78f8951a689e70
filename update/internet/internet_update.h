// The firmware update over the internet: connect, look at the server's index, download, and hand
// the image to the flash sequence. Both calls open over the flash tool's page and end back on it.
#pragma once

#include "update/flash/flash_page.h"

namespace update {

// Asks whether to update from a drive or over the internet, and goes on with the latter.
void ChooseUpdateMethod(FlashPage& page);

// A connection that is still up is used again.
void EnterInternetUpdate(FlashPage& page);

}  // namespace update
