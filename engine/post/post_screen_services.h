// The engine's instance of POST_SCREEN_SERVICES_PROTOCOL.
#pragma once

#include "platform/protocols/post_screen_services.h"

namespace engine {

// The installed table. The graphical setup replaces some of its operations while it runs, so the
// engine shows its own dialogs through it too.
POST_SCREEN_SERVICES_PROTOCOL& PostScreenServices();

}  // namespace engine
