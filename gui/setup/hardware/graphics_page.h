// The advanced mode's page with a panel for each graphics slot.
#pragma once

namespace setup {

void RegisterGraphicsPage();

}  // namespace setup
