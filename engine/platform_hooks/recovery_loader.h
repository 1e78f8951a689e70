// Starting the operating system's recovery loader in place of the boot option, on request.
#pragma once

namespace engine {

void LaunchRecoveryLoader();

// Tells the platform's recovery driver that setup is being entered.
void NotifySetupEntry();

}  // namespace engine
