#include "gui/setup/bridge/open_form.h"

#include "gui/setup/advanced/form_navigation.h"
#include "gui/setup/bridge/control_rows.h"
#include "gui/setup/bridge/refresh.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/saving/confirm_actions.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/host.h"

namespace setup {
namespace {

bool CanTakeFocus(const PageNode& node) {
  return node.focusable && node.widget && node.widget->IsEnabled();
}

// The row that had the focus may have been replaced, hidden or greyed.
void KeepFocusIn(PageNode& form, const PageNode* focused) {
  if (focused == nullptr || !CanTakeFocus(*focused)) focused = FindNode(form, CanTakeFocus);
  if (focused != nullptr && focused != FocusedNode()) FocusNode(*focused);
  toolkit::CFocusManager::GetInstance().EnsureFocus();
}

}  // namespace

OpenFormState& OpenForm() { return SessionState<OpenFormState>(); }

void ShowOpenForm() {
  const bool is_shown = CurrentPage() == OpenForm().tree;
  ShowPage(OpenForm().tree, is_shown ? nullptr : OpenForm().focus_item.Get());
}

void RefreshOpenForm() {
  PageNode* const form = OpenForm().node;
  if (form == nullptr) return;
  PageNode* const page = CurrentPage();
  const bool is_shown = page != nullptr && IsWithin(*form, *page);
  const toolkit::Weak<PageNode> focused = FocusedNode();

  const bool has_new_rows = RebuildSpecialRows(*form);
  RefreshFormRows(*form);
  // Behind another page the updates wait, since they would put the rows into its focus order.
  if (!is_shown) return;
  ApplyPendingUpdates(*form);
  if (has_new_rows) RebuildFocusOrder(*page);
  KeepFocusIn(*form, focused);
}

void RefreshAfterLanguageChange() {
  RefreshPersistentTexts();
  RefreshOpenForm();
  if (PageNode* const page = CurrentPage()) ApplyPendingUpdates(*page);
}

void ExitCurrentForm() {
  if (OpenForm().node != nullptr && !OpenParentForm()) ConfirmLeaveToStartPage();
}

void EndSetupCleanup() {
  toolkit::GetHost().HideInputPanel();
  RefreshPersistentTexts();
}

}  // namespace setup
