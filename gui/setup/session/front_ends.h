// How the layers below reach the graphical setup.
#pragma once

namespace setup {

// Connects it to the engine, the forms and the toolkit. Once, when the driver loads.
void ConnectGraphicalSetup();

}  // namespace setup
