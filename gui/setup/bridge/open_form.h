// The page to which every tool and dialog returns, and the engine's form that is open on it.
#pragma once

#include <cstdint>

#include "gui/setup/pages/page_node.h"

namespace setup {

struct OpenFormState {
  toolkit::Weak<PageNode> tree;        // The advanced mode, the easy page or the start page.
  toolkit::Weak<PageNode> node;        // The advanced mode's form node.
  toolkit::Weak<PageNode> focus_item;  // Where the focus is, or was when the tree was left.
  uint16_t form_id = 0;
  uint16_t page_id = 0;
};

OpenFormState& OpenForm();

// Shows the tree again, with the focus where it was.
void ShowOpenForm();

// Brings the open form's rows, lists and states in line with the value cache. It shows no page.
void RefreshOpenForm();

// The same after the language has changed, for the texts of every page.
void RefreshAfterLanguageChange();

// For a driver that asks to leave its form: opens the parent, or on a top page asks about leaving.
void ExitCurrentForm();

// After the edits were discarded, which may have brought the former language back.
void EndSetupCleanup();

}  // namespace setup
