// How a control tells its page what happened.

#pragma once

#include <cstdint>
#include <functional>

#include "gui/toolkit/base/weak.h"
#include "gui/toolkit/values/value.h"
#include "platform/input/action_code.h"

namespace toolkit {

// What a control stands for. The toolkit only hands it back; a page derives its item record from
// it.
class ControlItem : public WeakTarget {};

enum class EventCode : uint8_t {
  kKey = 0,        // A key that the control did not use; see ControlEvent::ForKey.
  kNotice = 3,     // A row got the focus (no data) or lost it (data kNoticeFocusLost).
  kActivated = 9,  // Chosen, or given a new value, which is the data.
  kDismissed = 13,
  kTimer = 23,  // A tick (no data), or kPickerOpened or kPickerClosed.
  kFocusGained = 26,
  kFocusLost = 27,
  kPointerEntered = 28,
  kPointerLeft = 29,
  kFocusMoved = 30,  // To `focused_item`.
  kEdited = 31,      // A text field is about to change.
  kLabelClicked = 32,
};

inline constexpr uint32_t kNoticeFocusLost = 3;
inline constexpr uint32_t kPickerOpened = 3001;
inline constexpr uint32_t kPickerClosed = 3002;

struct ControlEvent {
  // A callback sets `character` to this, or to 0, to make a password field drop the key.
  static constexpr char16_t kDropCharacter = 0x2000;

  // Enter counts as kActivated and Esc as kDismissed; every other key is kKey.
  static ControlEvent ForKey(ACTION_CODE action, char16_t character = 0);

  EventCode code = EventCode::kKey;
  Value data = {};
  ControlItem* focused_item = nullptr;

  // Only for keys. The callback may replace the character, and sets `handled` if it used the key.
  ACTION_CODE action = ACTION_NONE;
  char16_t character = 0;
  bool handled = false;

  // Only for kActivated. The callback sets it when the value is not to stand as given, so that a
  // box that submitted it on the way elsewhere keeps it to be mended.
  bool refused = false;
};

// `item` is the control's id, or null. The callback may destroy the control.
using EventCallback = std::function<void(ControlItem* item, ControlEvent& event)>;

}  // namespace toolkit
