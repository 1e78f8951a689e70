// The fan control page: a fan's curve, its five profiles, and the points of the manual one. A
// choice reaches the fan at once, and is stored with the next save.
#pragma once

namespace setup {

// F6 in the advanced mode, and the button of both modes. Without fan settings, nothing opens.
void RegisterFanControl();

}  // namespace setup
