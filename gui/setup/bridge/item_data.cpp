#include "gui/setup/bridge/item_data.h"

#include "gui/setup/bridge/control_values.h"
#include "platform/hii/strings.h"

namespace setup {

toolkit::Value GetItemText(const ItemRecord& item) {
  if (item.fetch) return item.fetch();
  if (item.control && item.type == ItemType::kPrompt) return GetControlPrompt(*item.control);
  if (item.control && item.type == ItemType::kValue) return GetControlDisplayValue(*item.control);
  return item.text != 0 ? GetLocalizedString(item.text) : item.value;
}

toolkit::ValueDescriptor BuildValueDescriptor(const ItemRecord& item) {
  if (item.control && item.type == ItemType::kValue) return DescribeControlValue(*item.control);
  return item.descriptor;
}

toolkit::ControlState GetNodeDisplayState(const ItemRecord& item) {
  if (!item.control) return item.state;
  const toolkit::ControlState state = GetControlState(*item.control);
  // A reading stays legible beside a setting that cannot be changed.
  const bool is_only_read = item.type == ItemType::kReadout;
  return is_only_read && state == toolkit::ControlState::kDisabled ? toolkit::ControlState::kNormal
                                                                   : state;
}

}  // namespace setup
