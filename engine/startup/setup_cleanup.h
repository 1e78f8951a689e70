// The end of a setup run.
#pragma once

namespace engine {

// Closes the forms, releases the bound pages and the values, and clears the console. Whatever has
// not been built, or is already gone, is passed over.
void SetupCleanup();

}  // namespace engine
