// Choosing the graphics mode that suits the monitor.
#pragma once

namespace engine {

// Sets the monitor's preferred mode, else one of its shape, else 1024 x 768, and clears the screen.
// A monitor with an EDID keeps its mode unless the scaled logo is selected.
void SetGopModeFromEdid();

}  // namespace engine
