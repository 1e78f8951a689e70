#include "platform/input/key_map.h"

namespace {

struct KEY_ACTION_ENTRY {
  HOT_KEY key;
  ACTION_CODE action;
};

constexpr uint32_t kEitherShift = EFI_LEFT_SHIFT_PRESSED | EFI_RIGHT_SHIFT_PRESSED;

constexpr KEY_ACTION_ENTRY kKeyActionTable[] = {
    {{.character = u'\r'}, ACTION_SELECT},
    {{.character = u'\t'}, ACTION_NEXT_FIELD},
    {{.character = u'\t', .shift_state = kEitherShift}, ACTION_PREVIOUS_FIELD},
    {{.character = u'\b'}, ACTION_BACKSPACE},
    {{.character = u'-'}, ACTION_DECREASE},
    {{.character = u' '}, ACTION_SPACE},
    {{.character = u'+'}, ACTION_INCREASE},
    {{.scan_code = SCAN_LEFT}, ACTION_LEFT},
    {{.scan_code = SCAN_RIGHT}, ACTION_RIGHT},
    {{.scan_code = SCAN_UP}, ACTION_UP},
    {{.scan_code = SCAN_DOWN}, ACTION_DOWN},
    {{.scan_code = SCAN_ESC}, ACTION_ESCAPE},
    {{.scan_code = SCAN_PAGE_UP}, ACTION_PAGE_UP},
    {{.scan_code = SCAN_PAGE_DOWN}, ACTION_PAGE_DOWN},
    {{.character = u'k'}, ACTION_HELP_UP},
    {{.character = u'm'}, ACTION_HELP_DOWN},
    {{.scan_code = SCAN_HOME}, ACTION_HOME},
    {{.scan_code = SCAN_END}, ACTION_END},
};

}  // namespace

ACTION_CODE DefaultKeyToAction(const KEY_RECORD& key) {
  for (const KEY_ACTION_ENTRY& entry : kKeyActionTable) {
    if (entry.key.Matches(key)) return entry.action;
  }
  const char16_t c = key.character;
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return ACTION_LETTER;
  if (c >= u'0' && c <= u'9') return ACTION_DIGIT;
  return ACTION_NONE;
}

ACTION_CODE DefaultMouseToAction(const MouseEvent& event) {
  switch (event.kind) {
    case MouseEventKind::kRightClick: return ACTION_ESCAPE;
    case MouseEventKind::kAltClick: return ACTION_MOUSE_ALT_CLICK;
    case MouseEventKind::kSelect: return ACTION_SELECT;
    case MouseEventKind::kDrag: return ACTION_MOUSE_DRAG;
    case MouseEventKind::kOther: return ACTION_MOUSE_OTHER;
  }
  return ACTION_NONE;
}
