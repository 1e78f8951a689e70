// The connection to an outside driver that draws the POST dialogs in place of the text ones.
#pragma once

#include "platform/protocols/post_ui_provider.h"

namespace engine {

// The provider, freshly told the engine's values; null when there is none or it refuses them.
// To be called before every use.
POST_UI_PROVIDER_PROTOCOL* ConnectPostUiProvider();

}  // namespace engine
