// The page on which the user edits the favourites: the tree map at the left, the list at the right.
// The favourites themselves are changed on their tab of the advanced mode.
#pragma once

namespace setup {

// F3, the button in the top bar, the tab's rows, and the list's part in saving.
void RegisterFavorites();

}  // namespace setup
