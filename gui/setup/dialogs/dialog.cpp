#include "gui/setup/dialogs/dialog.h"

#include "gui/setup/bridge/show_page.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/toolkit/input/focus_manager.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/widgets/text_edit.h"

namespace setup {

using toolkit::CApplication;

ReturnPoint::ReturnPoint() : page_{CurrentPage()}, focus_{FocusedNode()} {}

void ReturnPoint::Return() const { ShowPage(page_, focus_); }

Dialog::Dialog(std::span<const ItemRow> table) : tree_{BuildPageTree(table)} {
  ForEachNode(*tree_, [this](PageNode& node) {
    ItemRecord& item = node.item;
    if (!item.on_activate && node.link == dialog::kAccept) item.on_activate = [this] { Accept(); };
    if (!item.on_activate && node.link == dialog::kCancel) item.on_activate = [this] { Cancel(); };
    if (item.on_event) return;
    item.on_event = [this](toolkit::ControlEvent& event) {
      if (event.code != toolkit::EventCode::kDismissed) return;
      event.handled = true;
      Cancel();
    };
  });
}

void Dialog::SetText(LinkId link, const DialogText& text) { SetNodeValue(Node(link), text.text); }

void Dialog::SetRows(LinkId list, const std::vector<std::u16string>& rows, size_t chosen) {
  toolkit::OptionListValue options;
  for (const std::u16string& row : rows) options.entries.push_back({row});
  PageNode& node = Node(list);
  node.item.descriptor = std::move(options);
  node.item.value = chosen;
  RefreshNode(node);
}

bool Dialog::Run(LinkId first_focus) { return RunFrom(&Node(first_focus)); }

bool Dialog::RunUnfocused() { return RunFrom(nullptr); }

bool Dialog::RunFrom(const PageNode* first_focus) {
  // The page is found as it was, with an edit still open in it.
  const toolkit::HoldOpenEdit hold;
  const ReturnPoint origin;
  if (toolkit::CView* view = tree_->View()) view->SetVisible(true);  // It has run before.
  ShowPage(tree_.get(), first_focus);
  toolkit::CFocusManager& focus = toolkit::CFocusManager::GetInstance();
  if (toolkit::CView* focused = focus.GetFocusedView(); !first_focus && focused) {
    // Keys then go to the page itself: arrows and Tab reach the buttons, and Esc cancels.
    focus.DropFocus(*focused);
  }
  CApplication::GetInstance().RunModalLoop();
  if (toolkit::CView* view = tree_->View()) view->SetVisible(false);
  origin.Return();
  return accepted_;
}

void Dialog::End(bool accepted) {
  accepted_ = accepted;
  CApplication::GetInstance().QuitModal();
}

}  // namespace setup
