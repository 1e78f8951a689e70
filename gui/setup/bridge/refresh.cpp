#include "gui/setup/bridge/refresh.h"

#include <algorithm>
#include <vector>

#include "forms/ifr/question.h"
#include "forms/model/control.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/control_value.h"
#include "gui/setup/bridge/item_data.h"
#include "gui/toolkit/containers/page_container.h"
#include "gui/toolkit/runtime/application.h"
#include "platform/protocols/pointer_device.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;
using toolkit::Value;

bool IsPointerBusy() {
  const PointerDeviceProtocol* const pointer =
      toolkit::CApplication::GetInstance().GetPointerProtocol();
  return pointer != nullptr && pointer->IsBusy();
}

bool IsSame(const Value& a, const Value& b) {
  return a.IsEmpty() == b.IsEmpty() && a.Number() == b.Number() && a.Text() == b.Text() &&
         SameBytes(BytesOf(a.Time()), BytesOf(b.Time()));
}

bool IsSelfRefreshingAction(const SETUP_CONTROL& control) {
  return control.type == forms::CONTROL_TYPE_ACTION && control.condition &&
         forms::GetSuppressIfValue(control.condition, control.opcode) ==
             forms::kSelfRefreshingAction;
}

// A one-of without a period of its own is a live reading, whose driver rewrites its option's text
// when it is called back.
bool IsLiveReading(const SETUP_CONTROL& control) {
  return control.type == forms::CONTROL_TYPE_ONE_OF && control.flags.refresh_period == 0;
}

void ReadAgain(const SETUP_CONTROL& control) {
  forms::SnapshotControlValue(nullptr);
  if (IsSelfRefreshingAction(control)) {
    if (control.flags.interactive) forms::InvokeActionControlCallback(control);
  } else if (IsLiveReading(control)) {
    forms::InvokeControlCallback(control, forms::BrowserAction::kChanging);
  } else {
    forms::RefreshControlValue(control);
  }
}

bool HasOtherOptions(const PageNode& node) {
  const auto* const shown =
      node.widget ? node.widget->GetValue<toolkit::OptionListValue>() : nullptr;
  const toolkit::ValueDescriptor descriptor = BuildValueDescriptor(node.item);
  const auto* const present = std::get_if<toolkit::OptionListValue>(&descriptor);
  if (shown == nullptr || present == nullptr) return false;
  return !std::ranges::equal(shown->entries, present->entries, {}, &toolkit::OptionEntry::text,
                             &toolkit::OptionEntry::text);
}

void RaiseChanges(PageNode& node) {
  const ItemRecord& item = node.item;
  if (!item.control) return;
  if (GetNodeDisplayState(item) != item.state) node.Raise(Pending::kState);
  if (item.type == ItemType::kRow || item.type == ItemType::kReadout) return;
  if (HasOtherOptions(node)) node.Raise(Pending::kRefresh);
  if (!IsSame(GetItemText(item), item.value)) node.Raise(Pending::kText);
}

std::vector<toolkit::Weak<PageNode>> CountDown(PageNode& form) {
  std::vector<toolkit::Weak<PageNode>> due;
  ForEachNode(form, [&](PageNode& node) {
    ItemRecord& item = node.item;
    if (item.refresh_countdown == 0 || --item.refresh_countdown != 0) return;
    item.refresh_countdown = item.refresh_interval;
    due.emplace_back(&node);
  });
  return due;
}

}  // namespace

void RefreshNodeTexts(PageNode& tree) {
  ForEachNode(tree, [](PageNode& node) { node.Raise(Pending::kRefresh); });
}

void RefreshFormRows(PageNode& form) {
  ForEachNode(form, [](PageNode& node) {
    if (node.item.control) node.Raise(Pending::kRefresh);
  });
}

bool RefreshControlTimers(PageNode& form) {
  // An open drop-down list would be rebuilt under the user's highlight, and a sliding page would
  // jump; the drivers are not called either until that is over.
  if (IsPointerBusy() || !toolkit::PageAnimationIdle()) return false;
  const toolkit::Weak<PageNode> still_there = &form;
  const auto due = CountDown(form);
  const forms::ReadingAgainScope reading;
  for (PageNode* const node : due) {
    // A driver's callback can close the form.
    if (node == nullptr || node->item.state == toolkit::ControlState::kHidden) continue;
    if (node->item.type != ItemType::kReadout) {
      ReadAgain(SETUP_CONTROL{*node->item.control});
    } else if (node->View() != nullptr && node->View()->IsOnScreen()) {
      node->Raise(Pending::kText);
    }
  }
  if (due.empty() || !still_there) return false;
  ForEachNode(form, RaiseChanges);
  return true;
}

}  // namespace setup
