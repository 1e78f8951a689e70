// What views and their handlers tell each other.

#pragma once

#include <cstdint>

namespace toolkit {

class CView;

struct PointerEvent {
  // Relative to the view that the event was first sent to; unchanged when it is passed up.
  int x = 0;
  int y = 0;
  CView* hit = nullptr;  // The view under the pointer, if any. For a leave, the view being left.
};

// News and commands that travel between controls and their containers.
enum NotifyCode : uint32_t {
  NOTIFY_LAYOUT_CHANGED = 3,  // A child needs its parent laid out again.

  // Navigation keys that a control does not use itself.
  CMD_LEFT = 0x9006,
  CMD_RIGHT = 0x9007,
  CMD_UP = 0x9008,
  CMD_DOWN = 0x9009,
  CMD_NEXT_FIELD = 0x900D,
  CMD_PAGE_UP = 0x9010,
  CMD_PAGE_DOWN = 0x9011,
  CMD_HOME = 0x9012,
  CMD_END = 0x9013,

  CMD_SHOW_FOCUSED = 0x900C,  // The program moved the focus; scroll LastFocusedView into sight.
  CMD_COLLAPSE = 0x900E,      // For the rows of a tree.
  CMD_EXPAND = 0x900F,

  NOTIFY_FOCUS_IN = 0x10001,
  NOTIFY_FOCUS_OUT = 0x10002,
  NOTIFY_HOVER = 0x10003,
  NOTIFY_LEAVE = 0x10004,
  NOTIFY_CONTENT_CHANGED = 0x10009,
};

// What a view's listeners can ask for. A listener fires when its mask shares a bit with the change,
// so one for kYChanged also hears of kRelaidOut.
enum class ViewChange : uint8_t {
  kXChanged = 1,
  kYChanged = 2,
  kWidthChanged = 4,
  kHeightChanged = 8,
  kUpdateRequested = 16,
  kResized = kWidthChanged | kHeightChanged,
  kBroughtToFront = kXChanged | kUpdateRequested,
  kRelaidOut = kYChanged | kUpdateRequested,
};

constexpr ViewChange operator|(ViewChange a, ViewChange b) {
  return static_cast<ViewChange>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

constexpr bool Overlap(ViewChange a, ViewChange b) {
  return (static_cast<uint8_t>(a) & static_cast<uint8_t>(b)) != 0;
}

}  // namespace toolkit
