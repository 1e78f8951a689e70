// The dialogs that list changed settings: those about to be saved, and those saved last.
#pragma once

namespace setup {

// Its Ok saves and resets.
void OpenSaveReview();
void OpenLastModified();

}  // namespace setup
