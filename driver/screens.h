// The screens and tools of the graphical setup that this driver is built with.
#pragma once

namespace driver {

// Each registers its hot keys, actions, buttons and entry steps. Tools that open themselves at
// setup entry do so in this order, so the last one ends up in front.
void RegisterScreens();

}  // namespace driver
