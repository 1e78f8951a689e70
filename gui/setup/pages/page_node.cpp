#include "gui/setup/pages/page_node.h"

#include <algorithm>
#include <utility>

namespace setup {

PageNode::~PageNode() {
  if (toolkit::CView* view = View()) view->RemoveFromParent();
}

void PageNode::SetProperty(const LayoutRow& property) {
  const auto earlier = std::find_if(properties.begin(), properties.end(),
                                    [&](const LayoutRow& row) { return row.id == property.id; });
  if (earlier == properties.end()) {
    properties.push_back(property);
  } else {
    *earlier = property;
  }
}

PageNode& AppendChildNode(PageNode& parent, PageTree child) {
  child->parent = &parent;
  return *parent.children.emplace_back(std::move(child));
}

PageTree UnlinkChildNode(PageNode& parent, const PageNode& child) {
  const auto place = std::find_if(parent.children.begin(), parent.children.end(),
                                  [&](const PageTree& node) { return node.get() == &child; });
  if (place == parent.children.end()) return nullptr;
  PageTree unlinked = std::move(*place);
  parent.children.erase(place);
  unlinked->parent = nullptr;
  return unlinked;
}

PageNode* FindNodeById(PageNode& root, LinkId link) {
  return FindNode(root, [link](const PageNode& node) { return node.link == link; });
}

PageNode& NodeAt(PageNode& root, LinkId link) { return *FindNodeById(root, link); }

bool IsWithin(const PageNode& node, const PageNode& ancestor) {
  for (const PageNode* step = &node; step; step = step->parent) {
    if (step == &ancestor) return true;
  }
  return false;
}

}  // namespace setup
