// Every widget and container of the toolkit on one screen, in the setup's own styles.
#pragma once

#include "gui/setup/pages/page_node.h"

namespace gallery {

// Builds the screen on the open desktop and shows it. Esc ends the main loop.
setup::PageTree ShowGallery();

}  // namespace gallery
