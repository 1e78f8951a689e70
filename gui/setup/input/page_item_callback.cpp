#include "gui/setup/input/page_item_callback.h"

#include "gui/setup/bridge/open_form.h"
#include "gui/setup/bridge/refresh.h"
#include "gui/setup/bridge/show_page.h"
#include "gui/setup/input/control_input.h"
#include "gui/setup/input/function_keys.h"
#include "gui/setup/pages/node_widgets.h"
#include "gui/setup/session/session_state.h"
#include "gui/toolkit/runtime/application.h"
#include "platform/uefi/protocols/simple_text_input.h"

namespace setup {
namespace {

using toolkit::CApplication;
using toolkit::ControlEvent;
using toolkit::EventCode;

struct PageTimer {
  bool active = true;  // Not while a date or time picker is open.
};

void OnActivated(ItemRecord& item, ControlEvent& event) {
  if (item.control && (item.type == ItemType::kPrompt || item.type == ItemType::kValue)) {
    event.refused = !ActivateControl(*item.control, event.data);
  } else if (const auto on_activate = item.on_activate) {
    on_activate();
  }
}

void OnTimer(const ItemRecord& item, const toolkit::Value& data) {
  bool& active = SessionState<PageTimer>().active;
  if (!data.IsEmpty()) {
    active = data.Number() != toolkit::kPickerOpened;
    return;
  }
  const toolkit::Weak<PageNode> form = OpenForm().node;
  if (!active || &item.node != CurrentPage() || !form || !IsWithin(*form, item.node)) return;
  if (RefreshControlTimers(*form)) ApplyPendingUpdates(*form);
}

void OnFocusMoved(toolkit::ControlItem* id) {
  PageNode* const tree = OpenForm().tree;
  if (tree == nullptr) return;
  // A part of a widget has an id that is no item record.
  PageNode* const node = FindNode(*tree, [id](const PageNode& each) { return &each.item == id; });
  if (node != nullptr) OpenForm().focus_item = node;
}

// A click on a prompt moves the focus to its value.
void FocusRowOf(const ItemRecord& label) {
  PageNode* const row = label.node.parent;
  if (row == nullptr || row->item.type != ItemType::kRow) return;
  if (PageNode* const part = FindNode(*row, [](const PageNode& node) { return node.focusable; })) {
    FocusNode(*part);
  }
}

// While a dialog waits for its answer, only a screenshot may come between.
void OfferToHotKeys(ControlEvent& event) {
  const CApplication& application = CApplication::GetInstance();
  const KEY_RECORD key = application.GetLastKey();
  if (application.IsInModalLoop() && key.scan_code != SCAN_F12) return;
  event.handled = DispatchFunctionKey(key);
}

}  // namespace

void PageItemCallback(toolkit::ControlItem* id, ControlEvent& event) {
  const toolkit::Weak<ItemRecord> item = static_cast<ItemRecord*>(id);
  if (!item) return;
  if (event.code == EventCode::kActivated && !event.data.IsEmpty()) item->value = event.data;
  // Handlers are copied, since they may destroy their own node.
  if (const auto on_event = item->on_event) on_event(event);
  if (!item) return;

  switch (event.code) {
    case EventCode::kActivated: OnActivated(*item, event); break;
    case EventCode::kTimer: OnTimer(*item, event.data); break;
    case EventCode::kFocusMoved: OnFocusMoved(event.focused_item); break;
    case EventCode::kLabelClicked: FocusRowOf(*item); break;
    case EventCode::kDismissed:
      // A page that has no use for Esc leaves it to the hot keys.
      if (item->node.parent == nullptr && !item->on_event) OfferToHotKeys(event);
      break;
    case EventCode::kKey:
      if (!event.handled) OfferToHotKeys(event);
      break;
    default: break;
  }
}

}  // namespace setup
