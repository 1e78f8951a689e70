// What a node stands for: something of the screen's own, or a part of one of the engine's forms.
// Widgets hand it back with every event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "gui/toolkit/widgets/control.h"
#include "platform/uefi/types.h"

namespace forms {
struct SETUP_CONTROL;
}

namespace setup {

struct PageNode;

enum class ItemType : uint8_t {
  kGui,          // Described by the record itself.
  kForm,         // One page of the engine.
  kFormContent,  // The list of that page's rows.
  kRow,          // One control, whose parts follow.
  kPrompt,
  kValue,
  kReadout,  // A live reading beside the value.
};

struct ItemRecord : toolkit::ControlItem {
  explicit ItemRecord(PageNode& owner) : node{owner} {}

  PageNode& node;
  ItemType type = ItemType::kGui;

  // A GUI item shows what `fetch` gives, else its string in the present language, else `value`.
  std::function<toolkit::Value()> fetch;
  EFI_STRING_ID text = 0;
  // Also what was last fetched, and what the user last entered or chose in the widget.
  toolkit::Value value;
  toolkit::ValueDescriptor descriptor;  // The limits or options of a GUI item.
  toolkit::ControlState state = toolkit::ControlState::kNormal;

  // Either may destroy the node. `on_event` hears of every event first, and keeps a key from the
  // hot keys by marking it handled; `on_activate` runs for a click, Enter or a new value.
  std::function<void(toolkit::ControlEvent&)> on_event;
  std::function<void()> on_activate;

  // Of the engine's items. Any item with a control takes its state from the control's conditions.
  std::shared_ptr<forms::SETUP_CONTROL> control;
  uint16_t page_id = 0;
  uint16_t form_id = 0;
  uint8_t refresh_countdown = 0;  // In ticks of the page timer; 0 for never.
  uint8_t refresh_interval = 0;
};

}  // namespace setup
