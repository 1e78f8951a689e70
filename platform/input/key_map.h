// The standard meaning of keys and mouse events. The engine's hook table decides whether a board
// uses it, so user interfaces ask for MapKeyToAction and not for these functions.
#pragma once

#include <cstdint>

#include "platform/input/action_code.h"
#include "platform/input/key_record.h"

// The state codes of the pointer driver that stand for an action.
enum class MouseEventKind : uint32_t {
  kRightClick = 1,
  kAltClick = 2,
  kSelect = 4,
  kDrag = 6,
  kOther = 9,
};

struct MouseEvent {
  uint32_t x = 0;
  uint32_t y = 0;
  MouseEventKind kind{};
};

ACTION_CODE DefaultKeyToAction(const KEY_RECORD& key);
ACTION_CODE DefaultMouseToAction(const MouseEvent& event);
