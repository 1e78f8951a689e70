#include "gui/setup/bridge/show_page.h"

#include <vector>

#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/refresh.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/timer_service.h"

namespace setup {
namespace {

using toolkit::CCompositor;
using toolkit::CFocusManager;
using toolkit::CTimerService;
using toolkit::CView;
using toolkit::Weak;

struct ShownPages {
  Weak<PageNode> current;
  std::vector<Weak<PageNode>> all;
  toolkit::TimerHandle timer = toolkit::TimerHandle::kNone;
};

struct PageObservers {
  std::vector<void (*)(PageNode&)> all;
};

ShownPages& Pages() { return SessionState<ShownPages>(); }

// So that coming back to the open form finds the focus where it was.
void RememberFormFocus() {
  if (CurrentPage() == nullptr || CurrentPage() != OpenForm().tree) return;
  if (PageNode* const focused = FocusedNode()) OpenForm().focus_item = focused;
}

void MakeCurrent(PageNode& tree, CView& view) {
  ShownPages& pages = Pages();
  std::erase_if(pages.all, [&](const PageNode* page) { return !page || page == &tree; });
  pages.all.emplace_back(&tree);
  pages.current = &tree;

  CTimerService& timers = CTimerService::GetInstance();
  timers.RemoveTimer(pages.timer);
  pages.timer = timers.AddViewTimer(view, CTimerService::kTicksPerSecond);
  CCompositor::GetInstance().SetCurrentPageView(&view);
  toolkit::CApplication::GetInstance().CancelPointerCapture();
  RebuildFocusOrder(tree);
}

}  // namespace

void ShowPage(PageNode* tree, const PageNode* focus) {
  if (tree == nullptr) return;
  const Weak<PageNode> wanted_focus = const_cast<PageNode*>(focus);
  if (CView* const tooltip = CCompositor::GetInstance().GetTooltipView())
    tooltip->SetVisible(false);
  if (tree != CurrentPage()) RememberFormFocus();

  CreateNodeWidgets(*tree);
  ApplyPendingUpdates(*tree);
  CView* const view = tree->View();
  if (view == nullptr) return;
  view->BringToFront();
  const bool is_new = view != CCompositor::GetInstance().GetCurrentPageView();
  if (is_new) MakeCurrent(*tree, *view);

  if (wanted_focus && IsWithin(*wanted_focus, *tree)) FocusNode(*wanted_focus);
  CFocusManager::GetInstance().EnsureFocus();
  if (!is_new) return;
  for (const auto observer : Instance<PageObservers>().all) observer(*tree);
}

PageNode* CurrentPage() { return Pages().current; }

PageNode* FocusedNode() {
  const CView* const focused = CFocusManager::GetInstance().GetFocusedView();
  PageNode* innermost = nullptr;
  for (PageNode* node = CurrentPage(); focused != nullptr && node != nullptr;) {
    const PageNode* const outer = std::exchange(node, nullptr);
    for (const PageTree& child : outer->children) {
      if (child->View() != nullptr && child->View()->Contains(focused)) node = child.get();
    }
    if (node != nullptr) innermost = node;
  }
  return innermost;
}

void RefreshPersistentTexts() {
  for (PageNode* const page : Pages().all) {
    if (page != nullptr) RefreshNodeTexts(*page);
  }
}

void RegisterPageObserver(void (*observer)(PageNode& page)) {
  Instance<PageObservers>().all.push_back(observer);
}

}  // namespace setup
