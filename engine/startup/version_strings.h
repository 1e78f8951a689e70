// The title and the version line of setup.
#pragma once

namespace engine {

// Fills the version and the build year into both strings, in every language. Later calls find
// nothing left to fill.
void UpdateVersionStrings();

}  // namespace engine
