// Keeps the state of the compatibility module in `Setup` in line with the user's choices.
#pragma once

namespace engine {

// Notes the state with which setup was entered, and has the next save adjust the settings.
void PrepareCsmSettings();

}  // namespace engine
