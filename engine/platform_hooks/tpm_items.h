// The TPM items of `Setup` that mirror the module, rather than hold a choice of the user's.
#pragma once

namespace engine {

// Fills them in again, after loading defaults has overwritten them.
void RefreshTpmSetupItems();

}  // namespace engine
