#include "gui/setup/pages/item_table.h"

#include <memory>

namespace setup {
namespace {

using toolkit::ValueType;

ValueType UsualValueType(Widget widget) {
  switch (widget) {
    case Widget::kLabel:
    case Widget::kButton:
    case Widget::kTextEdit:
    case Widget::kListItem:
    case Widget::kInlineEdit:
    case Widget::kTitledImage:
    case Widget::kItemButton:
    case Widget::kTreeNode: return ValueType::kText;
    case Widget::kListBox:
    case Widget::kComboBox: return ValueType::kOptionText;
    case Widget::kProgressBar: return ValueType::kUint32;
    case Widget::kSwitch: return ValueType::kBoolean;
    case Widget::kDatePicker: return ValueType::kDate;
    case Widget::kTimePicker: return ValueType::kTime;
    default: return ValueType::kNone;
  }
}

bool TakesInput(Widget widget) {
  switch (widget) {
    case Widget::kButton:
    case Widget::kSwitch:
    case Widget::kListBox:
    case Widget::kTextEdit:
    case Widget::kComboBox:
    case Widget::kListItem:
    case Widget::kClock:
    case Widget::kImageButton:
    case Widget::kItemButton:
    case Widget::kOrderedList:
    case Widget::kTreeNode: return true;
    default: return false;
  }
}

void AttachLayoutProperties(PageNode& node, const ItemRow& row) {
  for (const LayoutRow& property : row.style) node.SetProperty(property);
  for (const LayoutRow& property : row.layout) node.SetProperty(property);
  if (row.box.x != 0) node.SetProperty({toolkit::PropX, row.box.x});
  if (row.box.y != 0) node.SetProperty({toolkit::PropY, row.box.y});
  if (row.box.width != 0) node.SetProperty({toolkit::PropWidth, row.box.width});
  if (row.box.height != 0) node.SetProperty({toolkit::PropHeight, row.box.height});
  if (row.image != 0) node.SetProperty({toolkit::PropImageId, row.image});
}

PageTree BuildNode(const ItemRow& row) {
  auto node = std::make_unique<PageNode>(row.widget);
  node->link = row.link;
  node->value_type = row.value_type.value_or(UsualValueType(row.widget));
  AttachLayoutProperties(*node, row);
  node->focusable = row.focusable.value_or(TakesInput(row.widget));
  node->clickable = node->focusable || row.handler || row.on_event;

  ItemRecord& item = node->item;
  item.text = row.text;
  if (row.handler) item.on_activate = row.handler;
  if (row.on_event) {
    item.on_event = [&item, on_event = row.on_event](toolkit::ControlEvent& event) {
      on_event(item, event);
    };
  }
  return node;
}

PageTree BuildNodes(std::span<const ItemRow> table) {
  PageTree root = BuildNode(table.front());
  for (const ItemRow& row : table.subspan(1)) {
    AppendItem(row.parent != 0 ? NodeAt(*root, row.parent) : *root, row);
  }
  return root;
}

}  // namespace

PageTree BuildPageTree(std::span<const ItemRow> table) {
  PageTree root = BuildNodes(table);
  // The keys that no widget uses reach the hot keys through the root.
  root->clickable = true;
  return root;
}

PageNode& AppendItem(PageNode& parent, const ItemRow& row) {
  return AppendChildNode(parent, BuildNode(row));
}

PageNode& AppendItems(PageNode& parent, std::span<const ItemRow> table) {
  return AppendChildNode(parent, BuildNodes(table));
}

void RemoveItemRow(PageNode& root, LinkId link) {
  PageNode* node = FindNodeById(root, link);
  if (node && node->parent) UnlinkChildNode(*node->parent, *node);
}

}  // namespace setup
