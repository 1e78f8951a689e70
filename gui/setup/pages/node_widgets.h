// Makes the widgets of a tree of nodes, and brings the nodes' data to them.
#pragma once

#include "gui/setup/pages/page_node.h"

namespace setup {

// Makes the widgets that `root` and its descendants lack, gives them their properties and raises
// them to Pending::kRefresh. A tree without a parent goes onto the desktop, in front.
void CreateNodeWidgets(PageNode& root);
void ReleaseNodeWidgets(PageNode& root);

// The steps of a refresh. Without a widget, they only bring the item up to date.
void UpdateNodeText(PageNode& node);
void UpdateNodeState(PageNode& node);
void RefreshNode(PageNode& node);

// Carries out, and clears, the pending levels of the tree.
void ApplyPendingUpdates(PageNode& root);

// Makes the focus order that of the tree's widgets alone. Nothing has the focus afterwards.
void RebuildFocusOrder(PageNode& root);
// Does nothing for a node without a widget, or one that cannot take the focus.
void FocusNode(const PageNode& node);

// These change a GUI item and show the change at once.
void SetNodeValue(PageNode& node, toolkit::Value value);
void SetNodeText(PageNode& node, EFI_STRING_ID text);
void SetNodeState(PageNode& node, toolkit::ControlState state);
// Replaces the property, or adds it.
void SetNodeProperty(PageNode& node, const LayoutRow& property);

}  // namespace setup
