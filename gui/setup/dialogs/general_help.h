// The list of the hot keys.
#pragma once

namespace setup {

void ShowGeneralHelp();

}  // namespace setup
