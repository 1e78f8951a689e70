// Every screen is a tree of nodes. A node says what it shows, which widget draws it and how that
// widget is laid out; the widget is made from the node when the screen is first shown, and can be
// made again at any time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gui/setup/pages/item_record.h"
#include "gui/setup/pages/widget_kind.h"
#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/widgets/control.h"

namespace setup {

// One property of a widget, with lengths in design units.
using LayoutRow = toolkit::LayoutProperty;

// Names a node within its screen, so that rows can hang under it and code can find it. A screen
// numbers its links from 1; 0 names none.
using LinkId = uint32_t;

// How much of a node ApplyPendingUpdates must bring to its widget. Each includes those before it.
enum class Pending : uint8_t { kNone, kState, kText, kRefresh, kRecreate };

struct PageNode : toolkit::WeakTarget {
  explicit PageNode(Widget kind) : widget_kind{kind} {}
  PageNode(const PageNode&) = delete;
  PageNode& operator=(const PageNode&) = delete;
  // Takes the widget off the screen.
  ~PageNode();

  void Raise(Pending level) {
    if (level > pending) pending = level;
  }

  // Replaces an earlier value, so that no widget sees both.
  void SetProperty(const LayoutRow& property);

  // Null while the node has no widget, or one of another class.
  toolkit::CView* View() const { return widget ? &widget->GetView() : nullptr; }
  template <class T>
  T* WidgetAs() const {
    return widget ? widget->As<T>() : nullptr;
  }

  ItemRecord item{*this};
  Widget widget_kind;
  toolkit::ValueType value_type = toolkit::ValueType::kNone;  // kNone: the node shows no value.
  std::vector<LayoutRow> properties;                          // Applied in order.
  LinkId link = 0;
  bool clickable = false;  // The widget reports its events to PageItemCallback.
  bool focusable = false;
  Pending pending = Pending::kRefresh;

  toolkit::Weak<toolkit::CControl> widget;
  PageNode* parent = nullptr;
  std::vector<std::unique_ptr<PageNode>> children;  // In display order.
};

using PageTree = std::unique_ptr<PageNode>;

// When the parent's widgets exist already, raise it to Pending::kRecreate after changing its
// children.
PageNode& AppendChildNode(PageNode& parent, PageTree child);
// Dropping the result destroys the child and its widgets.
PageTree UnlinkChildNode(PageNode& parent, const PageNode& child);

// Depth first, starting with `root` itself.
PageNode* FindNodeById(PageNode& root, LinkId link);
// For a link that the screen's table is known to hold.
PageNode& NodeAt(PageNode& root, LinkId link);
bool IsWithin(const PageNode& node, const PageNode& ancestor);

// Calls `visit` for `root` and then for its descendants in display order.
template <class Visitor>
void ForEachNode(PageNode& root, const Visitor& visit) {
  visit(root);
  for (const PageTree& child : root.children) ForEachNode(*child, visit);
}

// The first node in that order that `matches`, or null.
template <class Predicate>
PageNode* FindNode(PageNode& root, const Predicate& matches) {
  if (matches(root)) return &root;
  for (const PageTree& child : root.children) {
    if (PageNode* found = FindNode(*child, matches)) return found;
  }
  return nullptr;
}

}  // namespace setup
