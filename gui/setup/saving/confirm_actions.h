// The steps that cannot be undone. Each asks first, and returns once it is done or declined.
#pragma once

#include "gui/setup/dialogs/general_help.h"

namespace setup {

void ConfirmSaveAndExit();
void ConfirmSaveAndReset();
void ConfirmSaveSetupValues();
void ConfirmExitWithoutSaving();
void ConfirmResetWithoutSaving();
// Asks as ConfirmExitWithoutSaving does, but goes to the start page and stays in setup.
void ConfirmLeaveToStartPage();
void ConfirmLoadPreviousValues();
void ConfirmLoadOptimizedDefaults();
void ConfirmSaveUserDefaults();
void ConfirmRestoreUserDefaults();

// Without a start page, leaving for it ends setup.
void RegisterStartPage(void (*show)());

// Binds the above, and the review of changes, to F1, F2, F5, F10, Esc and the forms' actions.
void RegisterConfirmActions();

}  // namespace setup
