// What a node's widget is to show, whether the item is the screen's own or the engine's.
#pragma once

#include "gui/setup/pages/item_record.h"

namespace setup {

toolkit::Value GetItemText(const ItemRecord& item);
toolkit::ValueDescriptor BuildValueDescriptor(const ItemRecord& item);
toolkit::ControlState GetNodeDisplayState(const ItemRecord& item);

}  // namespace setup
