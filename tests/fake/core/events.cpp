/*
 * Events, timers and TPLs run here on one simulated clock and one thread of control. A signal
 * either sets an event's flag, for CheckEvent and WaitForEvent to consume, or puts its handle in
 * `pending_`. Calls that signal or lower the level end in DispatchNotifications, which runs queued
 * functions whose level is above `tpl_`. Timers are alarms on the machine's clock that call
 * SignalEvent, so waiting and polling have to advance that clock themselves. PowerOn clears the
 * state and fills in the boot services table.
 */
#include "tests/fake/core/events.h"

#include <algorithm>
#include <string>
#include <utility>

#include "tests/fake/core/token.h"
#include "tests/fake/core/violation.h"
#include "tests/fake/machine.h"

namespace fake {
namespace {

constexpr Duration kTimerTick = 1ms;
// Caps a timer before its 100ns units are multiplied. The cap is 315,360,000,000,000 units, which
// is far from overflowing in nanoseconds, whereas a delay near the top of uint64_t would wrap.
constexpr Duration kLongestTimer = 24h * 365;
// What a turn of a loop costs that only polls an event, or only lets notifications run.
constexpr Duration kPollTime = 100us;

}  // namespace

void Events::PowerOn() {
  tpl_ = TPL_APPLICATION;
  events_.clear();
  pending_.clear();
  EFI_BOOT_SERVICES& services = machine().boot_services();
  Bind<&Events::RaiseTPL>(services.RaiseTPL);
  Bind<&Events::RestoreTPL>(services.RestoreTPL);
  Bind<&Events::CreateEvent>(services.CreateEvent);
  Bind<&Events::CreateEventEx>(services.CreateEventEx);
  Bind<&Events::CloseEvent>(services.CloseEvent);
  Bind<&Events::SignalEvent>(services.SignalEvent);
  Bind<&Events::CheckEvent>(services.CheckEvent);
  Bind<&Events::WaitForEvent>(services.WaitForEvent);
  Bind<&Events::SetTimer>(services.SetTimer);
  Bind<&Events::Stall>(services.Stall);
}

// Marks every member before any function runs. A function may close events, which would break the
// loop over `events_`, and with all members queued the most urgent one goes first.
void Events::SignalGroup(const EFI_GUID& group) {
  for (auto& [handle, event] : events_) {
    if (event.group == group) MarkSignalled(handle, event);
  }
  DispatchNotifications();
}

EFI_EVENT Events::CreateWaitEvent(std::function<bool()> ready) {
  // EVT_NOTIFY_WAIT makes Poll run this function while the event is unsignalled, so `ready` is
  // asked afresh on each poll. Going straight to Add leaves `creation_fault_` uncounted.
  return Add({.type = EVT_NOTIFY_WAIT,
              .notify_tpl = TPL_NOTIFY,
              .notify = [this, ready = std::move(ready)](EFI_EVENT event) {
                if (ready()) SignalEvent(event);
              }});
}

void Events::RequireTpl(EFI_TPL highest, std::string_view service) const {
  if (tpl_ <= highest) return;
  ReportViolation(std::string{service} + " called at TPL " + std::to_string(tpl_));
}

void Events::RunAtTpl(EFI_TPL level, const std::function<void()>& work) {
  // The maximum keeps a caller that is already higher from being lowered: `level` 16 at TPL 31
  // stays at 31.
  const EFI_TPL before = std::exchange(tpl_, std::max(tpl_, level));
  work();
  tpl_ = before;
  DispatchNotifications();
}

void Events::StopNotifying() {
  tpl_ = TPL_APPLICATION;
  // The events stay in place, because DispatchNotifications still looks up the handles left in
  // `pending_`.
  for (auto& [handle, event] : events_) event.notify = [](EFI_EVENT) {};
}

EFI_TPL Events::RaiseTPL(EFI_TPL level) {
  if (level < tpl_ || level > TPL_HIGH_LEVEL) ReportViolation("RaiseTPL to a lower or no level");
  return std::exchange(tpl_, level);
}

void Events::RestoreTPL(EFI_TPL level) {
  if (level > tpl_ || level < TPL_APPLICATION)
    ReportViolation("RestoreTPL to a higher or no level");
  // Has to be worked out before `tpl_` is overwritten. Only leaving TPL_HIGH_LEVEL costs time, so
  // that a loop of raising and restoring still moves the clock.
  const bool enables_interrupts = tpl_ == TPL_HIGH_LEVEL && level < TPL_HIGH_LEVEL;
  tpl_ = level;
  DispatchNotifications();
  if (enables_interrupts) machine().clock().Advance(kPollTime);
}

EFI_STATUS Events::CreateEvent(uint32_t type, EFI_TPL notify_tpl, EFI_EVENT_NOTIFY notify,
                               void* context, EFI_EVENT* handle) {
  return CreateEventEx(type, notify_tpl, notify, context, nullptr, handle);
}

EFI_STATUS Events::CreateEventEx(uint32_t type, EFI_TPL notify_tpl, EFI_EVENT_NOTIFY notify,
                                 const void* context, const EFI_GUID* group, EFI_EVENT* handle) {
  RequireTpl(TPL_NOTIFY, "CreateEvent");
  const uint32_t notify_kind = type & (EVT_NOTIFY_WAIT | EVT_NOTIFY_SIGNAL);
  if (!handle || notify_kind == (EVT_NOTIFY_WAIT | EVT_NOTIFY_SIGNAL)) return EFI_INVALID_PARAMETER;
  // Without either notify bit, the function and its level are ignored. With one, the level must
  // lie strictly between TPL_APPLICATION and TPL_HIGH_LEVEL.
  if (notify_kind && (!notify || notify_tpl <= TPL_APPLICATION || notify_tpl >= TPL_HIGH_LEVEL)) {
    return EFI_INVALID_PARAMETER;
  }
  // Counted after the checks, so rejected calls do not use up an armed fault. The caller sees
  // EFI_OUT_OF_RESOURCES whatever status the fault was armed with.
  if (Failed(creation_fault_.Next())) return EFI_OUT_OF_RESOURCES;

  Event event{.type = type, .notify_tpl = notify_tpl};
  if (notify_kind) event.notify = [=](EFI_EVENT self) { notify(self, const_cast<void*>(context)); };
  if (group) event.group = *group;
  *handle = Add(std::move(event));
  return EFI_SUCCESS;
}

EFI_STATUS Events::CloseEvent(EFI_EVENT handle) {
  RequireTpl(TPL_NOTIFY, "CloseEvent");
  if (!Find(handle, "CloseEvent")) return EFI_INVALID_PARAMETER;
  events_.erase(handle);
  // A handle left in the queue would make `events_.at` throw at the next dispatch.
  std::erase(pending_, handle);
  return EFI_SUCCESS;
}

EFI_STATUS Events::SignalEvent(EFI_EVENT handle) {
  Event* event = Find(handle, "SignalEvent");
  if (!event) return EFI_INVALID_PARAMETER;
  if (event->group) {
    SignalGroup(EFI_GUID{*event->group});
  } else {
    MarkSignalled(handle, *event);
    DispatchNotifications();
  }
  return EFI_SUCCESS;
}

EFI_STATUS Events::CheckEvent(EFI_EVENT handle) {
  RequireTpl(TPL_NOTIFY, "CheckEvent");
  const EFI_STATUS status = Poll(handle);
  if (status == EFI_NOT_READY) machine().clock().Advance(kPollTime);
  return status;
}

EFI_STATUS Events::WaitForEvent(size_t count, const EFI_EVENT* handles, size_t* index) {
  if (count == 0 || !handles) return EFI_INVALID_PARAMETER;
  if (tpl_ != TPL_APPLICATION) return EFI_UNSUPPORTED;
  for (;;) {
    for (size_t i = 0; i < count; ++i) {
      const EFI_STATUS status = Poll(handles[i]);
      if (status == EFI_NOT_READY) continue;
      // Also set when the poll failed, so the caller learns which handle was invalid.
      if (index) *index = i;
      return status;
    }
    machine().clock().Advance(kTimerTick);
  }
}

EFI_STATUS Events::SetTimer(EFI_EVENT handle, EFI_TIMER_DELAY kind,
                            uint64_t hundreds_of_nanoseconds) {
  RequireTpl(TPL_NOTIFY, "SetTimer");
  Event* event = Find(handle, "SetTimer");
  if (!event || !(event->type & EVT_TIMER)) return EFI_INVALID_PARAMETER;
  // Outdates any alarm already armed, for a cancellation as well as for a new delay. It must
  // precede ArmTimer, which captures the new count.
  ++event->timer_setting;
  if (kind == TimerCancel) return EFI_SUCCESS;
  const auto units = std::min<uint64_t>(hundreds_of_nanoseconds, kLongestTimer / 100ns);
  // Delays below one tick are raised to it: 5,000 units are 500us and become 1ms, and so does 0. A
  // periodic timer thus cannot fire again without time passing.
  ArmTimer(handle, std::max<Duration>(units * 100ns, kTimerTick), kind == TimerPeriodic);
  return EFI_SUCCESS;
}

EFI_STATUS Events::Stall(size_t microseconds) {
  machine().clock().Advance(std::chrono::microseconds{microseconds});
  return EFI_SUCCESS;
}

EFI_EVENT Events::Add(Event event) {
  return events_.emplace(NewToken(), std::move(event)).first->first;
}

// The pointer survives the creation and closing of other events, as std::map does not move its
// elements, but not the closing of this one.
Events::Event* Events::Find(EFI_EVENT handle, std::string_view service) {
  const auto found = events_.find(handle);
  if (found != events_.end()) return &found->second;
  // A real firmware checks for null, but reads freed memory for any other bad handle.
  if (handle) ReportViolation(std::string{service} + " of an event that does not exist");
  return nullptr;
}

EFI_STATUS Events::Poll(EFI_EVENT handle) {
  Event* event = Find(handle, "CheckEvent or WaitForEvent");
  if (!event || (event->type & EVT_NOTIFY_SIGNAL)) return EFI_INVALID_PARAMETER;
  if (!event->signalled && (event->type & EVT_NOTIFY_WAIT)) {
    // The function runs at once only if its level is above the current one. Otherwise it stays
    // queued and this poll finds the event not ready.
    QueueNotification(handle);
    DispatchNotifications();
    // The function may have closed the event, which would leave `event` dangling.
    if (!Exists(handle)) return EFI_INVALID_PARAMETER;
  }
  // Reading consumes the signal, so one signal satisfies one poll.
  return std::exchange(event->signalled, false) ? EFI_SUCCESS : EFI_NOT_READY;
}

void Events::MarkSignalled(EFI_EVENT handle, Event& event) {
  if (event.type & EVT_NOTIFY_SIGNAL) {
    QueueNotification(handle);
  } else {
    event.signalled = true;
  }
}

void Events::QueueNotification(EFI_EVENT handle) {
  // Several signals before a dispatch lead to a single call.
  if (std::ranges::count(pending_, handle) == 0) pending_.push_back(handle);
}

void Events::DispatchNotifications() {
  const auto level_of = [this](EFI_EVENT handle) { return events_.at(handle).notify_tpl; };
  while (!pending_.empty()) {
    // Takes the first of equal levels, which keeps them in signalling order: with levels 8, 16, 16
    // queued, the second entry runs first.
    const auto most_urgent = std::ranges::max_element(pending_, {}, level_of);
    const EFI_EVENT handle = *most_urgent;
    const EFI_TPL level = level_of(handle);
    if (level <= tpl_) return;
    // Removed before the call, because the function may change `pending_` and may signal its own
    // event again.
    pending_.erase(most_urgent);

    // A copy, because the function may close its own event.
    const auto notify = events_.at(handle).notify;
    const EFI_TPL interrupted = std::exchange(tpl_, level);
    notify(handle);
    if (tpl_ != level) ReportViolation("a notification function left the TPL changed");
    tpl_ = interrupted;
  }
}

void Events::ArmTimer(EFI_EVENT handle, Duration delay, bool periodic) {
  const uint64_t setting = events_.at(handle).timer_setting;
  machine().clock().After(delay, [=, this] {
    // Ignores alarms of closed events and of earlier settings: after two SetTimer calls the count
    // is 2, and the alarm that captured 1 does nothing.
    if (!Exists(handle) || events_.at(handle).timer_setting != setting) return;
    // Armed again before signalling, because the notification may close the event or set the
    // timer. Doing it afterwards could look up a missing event or revive a cancelled timer.
    if (periodic) ArmTimer(handle, delay, periodic);
    SignalEvent(handle);
  });
}

}  // namespace fake
