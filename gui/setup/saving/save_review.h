// The dialogs that list changed settings: those about to be saved, and those saved last.
#pragma once

namespace setup {

// Its Ok saves and resets.
void OpenSaveReview();
void OpenLastModified();

// When setup starts: tells of the settings of the last save whose drivers no longer hold them.
void ReadBackLastSave();

}  // namespace setup
