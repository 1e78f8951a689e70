// Carries out the reset that another driver has asked for.
#pragma once

namespace engine {

// Does not return when RESET_REQUEST_PROTOCOL holds a request.
void CheckPendingResetRequest();

}  // namespace engine
