// What every container does about the focus: remember which child has it, and find the next one.

#pragma once

#include <cstdint>
#include <optional>

#include "gui/toolkit/views/view.h"

namespace toolkit {

enum class Direction : uint8_t { kBackward, kForward };

// Left and Up lead backward, Right and Down forward.
std::optional<Direction> DirectionOf(ACTION_CODE action);
std::optional<Direction> DirectionOf(NotifyCode command);

// A container's answer to NOTIFY_FOCUS_IN: it remembers the child through which the focus came, and
// tells its own container.
void RecordFocusIn(CView& container);

// The child of `host` that is `view` or contains it; null if there is none.
CView* ChildHolding(const CView& host, CView* view);

// The first focusable view met when entering the children of `host` in that direction.
CView* FindFocusableFromEnd(const CView& host, Direction direction);
// The nearest focusable view beyond the child of `host` that holds `current`. Without such a child,
// the search starts at the end.
CView* FindFocusableBeyond(const CView& host, CView* current, Direction direction);
// The same, going round at the end.
CView* FindFocusableAround(const CView& host, CView* current, Direction direction);

// Gives the focus to `view`; false if it is null.
bool MoveFocusTo(CView* view);

// A container's answer to NOTIFY_LAYOUT_CHANGED: it goes back to its place among its siblings, and
// so does its own container.
void RestorePlaceInParent(CView& container);

}  // namespace toolkit
