#include "gui/setup/advanced/form_navigation.h"

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "gui/setup/advanced/advanced_mode.h"
#include "gui/setup/advanced/extensions.h"
#include "gui/setup/advanced/form_pages.h"
#include "gui/setup/advanced/menu_tabs.h"
#include "gui/setup/bridge/control_rows.h"
#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/bridge/refresh.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/input/focus_manager.h"
#include "platform/variables/setup_variable.h"

namespace setup {
namespace {

using toolkit::CPageContainer;

// Finds a row again after its page has been rebuilt.
struct RowKey {
  bool operator==(const RowKey&) const = default;

  uint16_t key_group = 0;
  uint16_t key_number = 0;
  std::optional<uint16_t> list_entry = {};
};

struct Navigation {
  std::map<uint16_t, uint16_t> page_to_open;  // By the page of a tab.
  std::map<uint16_t, RowKey> focused_row;     // By page.
  // From a page of shortcuts down to the open page; empty when that was reached the usual way.
  std::vector<uint16_t> shortcut_trail;
};

Navigation& State() { return SessionState<Navigation>(); }

RowKey KeyOf(const forms::SETUP_CONTROL& control) {
  return {control.key_group, control.key_number, control.list_entry};
}

bool IsPageAnimationOn() {
  const auto setup = forms::FindVariable(kSetupVariable.name, kSetupVariable.guid);
  constexpr size_t kOffset = offsetof(SetupVariable, page_animation_disabled);
  return setup && forms::GetValueNumber(*setup, kOffset, 1).ValueOr(1) == 0;
}

CPageContainer* ContainerOf(const PageNode* form) {
  return form ? form->WidgetAs<CPageContainer>() : nullptr;
}

void FinishPageAnimations() {
  for (const PageTree& form : FormArea().children) {
    if (CPageContainer* container = ContainerOf(form.get())) container->OnAnimationFinished();
  }
}

bool HoldsShortcuts(const forms::SETUP_PAGE& page) {
  const FormExtension* const extension = FindFormExtension(page.form_id);
  return extension && extension->holds_shortcuts && FindPageByFormId(page.form_id) == &page;
}

void FollowShortcutTrail(const forms::SETUP_PAGE& page) {
  std::vector<uint16_t>& trail = State().shortcut_trail;
  if (HoldsShortcuts(page)) trail = {page.page_id};
  if (trail.empty()) return;
  size_t kept = 0;
  while (kept < trail.size() && trail[kept] != page.page_id) ++kept;
  trail.resize(kept);
  trail.push_back(page.page_id);
}

// A greyed widget is still focusable, but not enabled.
PageNode* FirstToFocus(PageNode& root) {
  return FindNode(root, [](const PageNode& node) {
    return node.focusable && node.widget && node.widget->IsEnabled();
  });
}

PageNode* FindRow(PageNode& form, const RowKey& key) {
  return FindNode(form, [&key](const PageNode& node) {
    return node.item.type == ItemType::kRow && node.item.control &&
           KeyOf(*node.item.control) == key;
  });
}

PageNode* RowToFocus(PageNode& form, const std::optional<RowKey>& key) {
  PageNode* const row = key ? FindRow(form, *key) : nullptr;
  PageNode* const target = row ? FirstToFocus(*row) : nullptr;
  return target ? target : FirstToFocus(form);
}

// The tab under which the page is reopened.
PageNode* MarkTab(uint16_t page_id) {
  const std::vector<uint16_t>& trail = State().shortcut_trail;
  PageNode* const tab = FindMenuTab(trail.empty() ? page_id : trail.front());
  if (tab && trail.empty()) State().page_to_open[tab->item.page_id] = page_id;
  return tab;
}

// The tab has the focus for a moment, so that it is drawn as the chosen one, and then the row.
// Behind a tool the row is only remembered: a driver may rebuild its form while a tool covers the
// mode, and the tool then gives the focus back to the new row, not to the one that went.
void FocusOpenedPage(PageNode& form, uint16_t page_id, const std::optional<RowKey>& key,
                     bool is_shown) {
  PageNode* const tab = MarkTab(page_id);
  PageNode* const target = RowToFocus(form, key);
  if (is_shown) {
    RebuildFocusOrder(*AdvancedModeTree());
    if (tab) FocusNode(*tab);
    if (target) {
      FocusNode(*target);
      if (toolkit::CView* view = target->View()) view->NotifyAncestors(toolkit::CMD_SHOW_FOCUSED);
    }
    toolkit::CFocusManager::GetInstance().EnsureFocus();
  }
  if (OpenForm().tree == AdvancedModeTree()) OpenForm().focus_item = target ? target : tab;
}

bool Open(uint16_t page_id, const std::optional<RowKey>& focus) {
  if (!AdvancedModeTree()) return false;
  const forms::SETUP_PAGE* const page = FindPageById(page_id);
  if (!page || !HasFormPage(*page)) return false;
  const uint16_t form_id = page->form_id;
  FollowShortcutTrail(*page);
  // Entering another formset shows what its driver holds now, not what it held when last seen.
  const forms::SETUP_PAGE* const left = FindPageById(OpenForm().page_id);
  if (left == nullptr || left->handle != page->handle) forms::ReloadDriverStores(page->handle);

  // A field commits its entry as it loses the focus, which must happen on the page that is left.
  const bool is_shown = IsAdvancedModeShown();
  if (is_shown) RebuildFocusOrder(TabRow());
  FinishPageAnimations();
  PageNode* const form = BuildFormPageNodes(page_id);
  if (!form) return false;
  HideFormPages();
  form->item.state = toolkit::ControlState::kNormal;
  OpenForm().node = form;
  OpenForm().page_id = page_id;
  OpenForm().form_id = form_id;

  RebuildSpecialRows(*form);
  RefreshNodeTexts(*form);
  form->Raise(Pending::kState);
  CreateNodeWidgets(*form);
  ApplyPendingUpdates(TabRow());
  ApplyPendingUpdates(*form);
  if (toolkit::CView* view = form->View()) view->BringToFront();
  ShowFormHelp();
  FocusOpenedPage(*form, page_id, focus, is_shown);
  return true;
}

std::optional<RowKey> RememberedRow(uint16_t page_id) {
  const auto found = State().focused_row.find(page_id);
  return found == State().focused_row.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace

bool OpenFormPage(uint16_t page_id) {
  return Open(page_id, page_id == OpenForm().page_id ? RememberedRow(page_id) : std::nullopt);
}

bool OpenFormPageAt(uint16_t page_id, uint16_t key_group, uint16_t key_number) {
  State().shortcut_trail.clear();
  return Open(page_id, RowKey{key_group, key_number});
}

bool OpenParentForm() {
  const std::vector<uint16_t>& trail = State().shortcut_trail;
  const forms::SETUP_PAGE* const open = FindPageById(OpenForm().page_id);
  const forms::SETUP_PAGE* parent = open ? FindParentPage(*open) : nullptr;
  if (trail.size() > 1) parent = FindPageById(trail[trail.size() - 2]);
  return parent && Open(parent->page_id, RememberedRow(parent->page_id));
}

void OpenMenuTab(uint16_t page_id) {
  State().shortcut_trail.clear();
  const toolkit::Weak<PageNode> previous = OpenForm().node;
  const auto last = State().page_to_open.find(page_id);
  const bool reopened = last != State().page_to_open.end() && Open(last->second, std::nullopt);
  if (!reopened && !Open(page_id, std::nullopt)) return;

  CPageContainer* const leaving = ContainerOf(previous);
  CPageContainer* const coming = ContainerOf(OpenForm().node);
  if (!leaving || !coming || leaving == coming || !IsPageAnimationOn()) return;
  leaving->SetFadeOut(true);
  leaving->StartAnimation();
  coming->StartAnimation();
}

std::u16string GetOpenPagePath(uint16_t page_id) {
  const forms::SETUP_PAGE* const page = FindPageById(page_id);
  if (!page) return {};
  const std::vector<uint16_t>& trail = State().shortcut_trail;
  const forms::SETUP_PAGE* const shortcuts = trail.size() > 1 ? FindPageById(trail[0]) : nullptr;
  if (!shortcuts) return GetPagePath(*page);
  return GetPageTitle(*shortcuts) + u'\\' + GetPagePath(*page, trail.size() - 1);
}

void RememberFocusedRow(const PageNode& row) {
  State().focused_row[OpenForm().page_id] = KeyOf(*row.item.control);
}

}  // namespace setup
