// The main page of setup: the engine's forms under a row of tabs, between a top bar and a bottom
// bar, with a help box below and the hardware monitor at the side.
#pragma once

#include <functional>
#include <string>

#include "gui/setup/pages/page_node.h"

namespace setup {

// Builds the page for the forms that are bound now.
void BuildAdvancedMode();
// Null before that.
PageNode* AdvancedModeTree();
bool IsAdvancedModeShown();

// Shows the page with the form that was open last, or with the start form.
void ShowAdvancedMode();
// Shows the page afresh, at the start form, as at setup entry.
void ShowAdvancedModeAtStart();

// Opens the start form when the open one has been taken away.
void ReplaceLostForm();

// The parents of the tabs and of the form pages.
PageNode& TabRow();
PageNode& FormArea();
// The help is fetched again when the language changes.
void SetHelpText(std::function<std::u16string()> help);

}  // namespace setup
