#include "gui/toolkit/widgets/control_event.h"

namespace toolkit {

ControlEvent ControlEvent::ForKey(ACTION_CODE action, char16_t character) {
  ControlEvent event{.action = action, .character = character};
  if (action == ACTION_SELECT) event.code = EventCode::kActivated;
  if (action == ACTION_ESCAPE) event.code = EventCode::kDismissed;
  return event;
}

}  // namespace toolkit
