#include "gui/setup/pages/node_widgets.h"

#include <utility>

#include "gui/setup/bridge/item_data.h"
#include "gui/setup/input/page_item_callback.h"
#include "gui/setup/pages/widget_factory.h"
#include "gui/toolkit/runtime/application.h"
#include "gui/toolkit/runtime/compositor.h"
#include "gui/toolkit/runtime/desktop.h"

namespace setup {
namespace {

using toolkit::CApplication;
using toolkit::ControlState;

// Null while the parent has no widget, or one that takes no children.
toolkit::CView* ParentView(const PageNode& node) {
  if (!node.parent) return &toolkit::CDesktop::GetInstance().GetView();
  return node.parent->widget ? node.parent->widget->GetChildHost() : nullptr;
}

void ApplyNodeProperties(PageNode& node) {
  node.widget->SetId(&node.item);
  node.widget->ApplyProperties(toolkit::ScaleProperties(node.properties));
  if (node.clickable) node.widget->SetEventCallback(PageItemCallback);
}

bool IsHiddenForm(const PageNode& node) {
  return node.item.type == ItemType::kForm && node.item.state == ControlState::kHidden;
}

// A page that is refreshed beneath a dialog must stay out of the dialog's focus order.
bool IsOnCurrentPage(const PageNode& node) {
  if (IsHiddenForm(node)) return false;
  if (node.parent) return IsOnCurrentPage(*node.parent);
  return node.View() == toolkit::CCompositor::GetInstance().GetCurrentPageView();
}

void RegisterFocusOfTree(const PageNode& node) {
  if (!node.widget || IsHiddenForm(node)) return;
  node.widget->RegisterFocus();
  for (const PageTree& child : node.children) RegisterFocusOfTree(*child);
}

// A new widget comes last among its siblings, which need not be where its node is.
void RestoreViewOrder(const PageNode& parent) {
  std::vector<toolkit::CView*> views;
  for (const PageTree& child : parent.children) {
    if (child->widget) views.push_back(child->View());
  }
  if (views.empty()) return;
  toolkit::CView& host = *views.front()->GetParent();
  host.ReorderChildren(views);
  host.Relayout();
}

void RecreateNodeWidgets(PageNode& node) {
  CApplication::ForgetHover();
  ReleaseNodeWidgets(node);
  CreateNodeWidgets(node);
  if (node.parent) RestoreViewOrder(*node.parent);
}

}  // namespace

void CreateNodeWidgets(PageNode& root) {
  if (!root.widget) {
    toolkit::CView* const parent_view = ParentView(root);
    if (!parent_view) return;
    root.widget = &CreateWidget(root.widget_kind, *parent_view);
    root.pending = Pending::kRefresh;
    ApplyNodeProperties(root);
  }
  for (const PageTree& child : root.children) CreateNodeWidgets(*child);
}

void ReleaseNodeWidgets(PageNode& root) {
  if (toolkit::CView* view = root.View()) view->RemoveFromParent();
  // A widget whose event is being handled lives on for a moment, but is the node's no longer.
  ForEachNode(root, [](PageNode& node) { node.widget = nullptr; });
}

void UpdateNodeText(PageNode& node) {
  if (node.value_type == toolkit::ValueType::kNone) return;
  node.item.value = GetItemText(node.item);
  if (!node.widget) return;
  node.widget->SetValueType(node.value_type);
  node.widget->SetDisplayData(node.item.value);
}

void UpdateNodeState(PageNode& node) {
  node.item.state = GetNodeDisplayState(node.item);
  if (!node.widget) return;
  node.widget->SetState(node.item.state);
  if (IsOnCurrentPage(node)) node.widget->RegisterFocus();
}

void RefreshNode(PageNode& node) {
  if (node.widget) {
    node.widget->SetValueType(node.value_type);
    toolkit::ValueDescriptor descriptor = BuildValueDescriptor(node.item);
    if (!std::holds_alternative<std::monostate>(descriptor)) {
      node.widget->SetValue(std::move(descriptor));
    }
    node.widget->SetFocusable(node.focusable);
  }
  UpdateNodeText(node);
  UpdateNodeState(node);
}

void ApplyPendingUpdates(PageNode& root) {
  if (root.pending == Pending::kRecreate) RecreateNodeWidgets(root);
  // The levels wait for the widget; making it raises them anyway.
  if (!root.widget) return;
  switch (std::exchange(root.pending, Pending::kNone)) {
    case Pending::kNone: break;
    case Pending::kText: UpdateNodeText(root); [[fallthrough]];
    case Pending::kState: UpdateNodeState(root); break;
    case Pending::kRefresh:
    case Pending::kRecreate: RefreshNode(root); break;
  }
  for (const PageTree& child : root.children) ApplyPendingUpdates(*child);
}

void RebuildFocusOrder(PageNode& root) {
  // The field that loses the focus may commit its entry, and that may end the page.
  const toolkit::Weak<PageNode> tree{&root};
  CApplication::ClearFocusChains();
  if (tree) RegisterFocusOfTree(root);
}

void FocusNode(const PageNode& node) { CApplication::SetFocus(node.View()); }

void SetNodeValue(PageNode& node, toolkit::Value value) {
  node.item.text = 0;
  node.item.value = std::move(value);
  UpdateNodeText(node);
}

void SetNodeText(PageNode& node, EFI_STRING_ID text) {
  node.item.text = text;
  UpdateNodeText(node);
}

void SetNodeState(PageNode& node, ControlState state) {
  node.item.state = state;
  UpdateNodeState(node);
}

void SetNodeProperty(PageNode& node, const LayoutRow& property) {
  node.SetProperty(property);
  if (!node.widget) return;
  ApplyNodeProperties(node);
  RefreshNode(node);
}

}  // namespace setup
