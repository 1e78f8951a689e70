#include "forms/binding/refresh_events.h"

#include <atomic>
#include <memory>
#include <vector>

#include "forms/model/setup_model.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/control_value.h"
#include "platform/base/instance.h"
#include "platform/uefi/event.h"

namespace forms {
namespace {

struct RefreshEvent {
  SETUP_CONTROL control;
  // A signal can interrupt any work on the cache, so it only leaves this mark.
  std::atomic<bool> is_pending = false;
  Event event;
};

struct RefreshEventTable {
  std::vector<std::unique_ptr<RefreshEvent>> rows;
};

std::vector<std::unique_ptr<RefreshEvent>>& Rows() { return Instance<RefreshEventTable>().rows; }

void RegisterRefreshEvent(const SETUP_CONTROL& control) {
  const Opcode refresh_id = control.opcode.FindInScope(Op::kRefreshId);
  if (!refresh_id) return;
  RefreshEvent& row = *Rows().emplace_back(std::make_unique<RefreshEvent>());
  row.control = control;
  const EFI_GUID group = refresh_id.As<EFI_IFR_REFRESH_ID>().RefreshEventGroupId;
  auto event = Event::InGroup(group, TPL_CALLBACK, [&row] { row.is_pending = true; });
  if (event) row.event = std::move(*event);
}

void OnRefreshEvent(const SETUP_CONTROL& control) {
  RefreshControlValue(control);
  if (!control.flags.interactive) return;
  SnapshotControlValue(&control);
  InvokeControlCallback(control, BrowserAction::kChanging);
}

}  // namespace

void RegisterRefreshEvents(EFI_HII_HANDLE handle) {
  for (const SETUP_PAGE& page : PageList()) {
    if (page.handle != handle) continue;
    for (const SETUP_CONTROL& control : page.controls) RegisterRefreshEvent(control);
  }
}

void CloseRefreshEvents(EFI_HII_HANDLE handle) {
  std::erase_if(Rows(), [&](const auto& row) { return row->control.handle == handle; });
}

void CloseAllRefreshEvents() { Rows().clear(); }

bool RunPendingRefreshes() {
  // A callback can end the setup, and the table with it.
  std::vector<SETUP_CONTROL> due;
  for (const auto& row : Rows()) {
    if (row->is_pending.exchange(false)) due.push_back(row->control);
  }
  for (const SETUP_CONTROL& control : due) OnRefreshEvent(control);
  return !due.empty();
}

}  // namespace forms
