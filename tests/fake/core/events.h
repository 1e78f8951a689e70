// Events, timers and task priority levels.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/uefi/tables.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/clock.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

class Events : public Device, public Service<Events> {
 public:
  using Device::Device;
  void PowerOn() override;

  EFI_TPL tpl() const { return tpl_; }
  size_t live_events() const { return events_.size(); }
  Fault& creation_fault() { return creation_fault_; }

  void SignalGroup(const EFI_GUID& group);
  bool Exists(EFI_EVENT event) const { return events_.contains(event); }
  // An event for WaitForEvent that is signalled whenever `ready` holds.
  EFI_EVENT CreateWaitEvent(std::function<bool()> ready);

  // Reports a violation when `service` is called above the highest level that it allows.
  void RequireTpl(EFI_TPL highest, std::string_view service) const;
  // Runs `work` at `level` or above; the notifications that it causes follow afterwards.
  void RunAtTpl(EFI_TPL level, const std::function<void()>& work);

  // For the loss of power: returns to the lowest level, and no notification runs any more.
  void StopNotifying();

  EFI_STATUS SignalEvent(EFI_EVENT handle);

 private:
  struct Event {
    uint32_t type = 0;
    EFI_TPL notify_tpl = 0;
    std::function<void(EFI_EVENT)> notify;
    std::optional<EFI_GUID> group;
    bool signalled = false;
    uint64_t timer_setting = 0;  // Counts SetTimer calls, so that superseded alarms are ignored.
  };

  EFI_TPL RaiseTPL(EFI_TPL level);
  void RestoreTPL(EFI_TPL level);
  EFI_STATUS CreateEvent(uint32_t type, EFI_TPL notify_tpl, EFI_EVENT_NOTIFY notify, void* context,
                         EFI_EVENT* handle);
  EFI_STATUS CreateEventEx(uint32_t type, EFI_TPL notify_tpl, EFI_EVENT_NOTIFY notify,
                           const void* context, const EFI_GUID* group, EFI_EVENT* handle);
  EFI_STATUS CloseEvent(EFI_EVENT handle);
  EFI_STATUS CheckEvent(EFI_EVENT handle);
  EFI_STATUS WaitForEvent(size_t count, const EFI_EVENT* handles, size_t* index);
  EFI_STATUS SetTimer(EFI_EVENT handle, EFI_TIMER_DELAY kind, uint64_t hundreds_of_nanoseconds);
  EFI_STATUS Stall(size_t microseconds);

  EFI_EVENT Add(Event event);
  Event* Find(EFI_EVENT handle, std::string_view service);
  EFI_STATUS Poll(EFI_EVENT handle);
  void MarkSignalled(EFI_EVENT handle, Event& event);
  void QueueNotification(EFI_EVENT handle);
  void DispatchNotifications();
  void ArmTimer(EFI_EVENT handle, Duration delay, bool periodic);

  EFI_TPL tpl_ = TPL_APPLICATION;
  std::map<EFI_EVENT, Event> events_;
  std::vector<EFI_EVENT> pending_;
  Fault creation_fault_;
};

}  // namespace fake
