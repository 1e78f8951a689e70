// Unlocking drives at POST, and freezing their security before a boot.
#pragma once

namespace engine {

// From now on, asks for the password of each locked drive as it arrives, once for each boot. Always
// false: these prompts put the POST screen back themselves.
bool RegisterDriveSecurityNotify();

// Keeps anything that runs later from changing the drives' passwords. No prompt follows.
void FreezeDriveSecurity();

}  // namespace engine
