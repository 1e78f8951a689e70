#include "platform/uefi/event.h"

namespace {

constexpr uint64_t kTimerUnitsPerMs = 10'000;

}  // namespace

struct Event::Receiver : std::enable_shared_from_this<Receiver> {
  static void EFIAPI Notify(EFI_EVENT, void* context) {
    // The callback may close the event, and with it drop the only other reference.
    const auto receiver = static_cast<Receiver*>(context)->shared_from_this();
    receiver->callback();
  }

  Callback callback;
};

Result<Event> Event::Make(uint32_t type, EFI_TPL tpl, Callback callback, const EFI_GUID* group) {
  Event event;
  EFI_EVENT_NOTIFY notify = nullptr;
  if (callback) {
    event.receiver_ = std::make_shared<Receiver>();
    event.receiver_->callback = std::move(callback);
    notify = Receiver::Notify;
  }
  void* context = event.receiver_.get();
  EFI_EVENT created = nullptr;
  RETURN_IF_FAILED(group ? BootServices().CreateEventEx(type, tpl, notify, context, group, &created)
                         : BootServices().CreateEvent(type, tpl, notify, context, &created));
  event.event_ = created;
  return event;
}

Result<Event> Event::Create() { return Make(EVT_TIMER, TPL_CALLBACK, nullptr, nullptr); }

Result<Event> Event::Create(EFI_TPL tpl, Callback callback) {
  return Make(EVT_TIMER | EVT_NOTIFY_SIGNAL, tpl, std::move(callback), nullptr);
}

Result<Event> Event::CreateWaitable(EFI_TPL tpl, Callback poll) {
  return Make(EVT_NOTIFY_WAIT, tpl, std::move(poll), nullptr);
}

Result<Event> Event::InGroup(const EFI_GUID& group, EFI_TPL tpl, Callback callback) {
  return Make(EVT_NOTIFY_SIGNAL, tpl, std::move(callback), &group);
}

Result<Event> Event::OnProtocolInstalled(const EFI_GUID& guid, EFI_TPL tpl, Callback callback) {
  auto event = Make(EVT_NOTIFY_SIGNAL, tpl, std::move(callback), nullptr);
  if (!event) return event;
  void* registration = nullptr;
  RETURN_IF_FAILED(BootServices().RegisterProtocolNotify(&guid, event->Get(), &registration));
  return event;
}

Event& Event::operator=(Event&& other) noexcept {
  Close();
  event_ = std::exchange(other.event_, nullptr);
  receiver_ = std::move(other.receiver_);
  return *this;
}

EFI_STATUS Event::SignalAfterMs(uint64_t milliseconds) const {
  return BootServices().SetTimer(event_, TimerRelative, milliseconds * kTimerUnitsPerMs);
}

EFI_STATUS Event::SignalEveryMs(uint64_t milliseconds) const {
  return BootServices().SetTimer(event_, TimerPeriodic, milliseconds * kTimerUnitsPerMs);
}

EFI_STATUS Event::CancelTimer() const { return BootServices().SetTimer(event_, TimerCancel, 0); }

EFI_STATUS Event::Signal() const { return BootServices().SignalEvent(event_); }

bool Event::WasSignaled() const { return BootServices().CheckEvent(event_) == EFI_SUCCESS; }

void Event::Close() {
  if (event_) BootServices().CloseEvent(std::exchange(event_, nullptr));
  receiver_.reset();
}

void SignalEventGroup(const EFI_GUID& group) {
  if (const auto member = Event::InGroup(group, TPL_CALLBACK, [] {})) member->Signal();
}

void StallMs(size_t milliseconds) { BootServices().Stall(milliseconds * 1000); }

EFI_TPL CurrentTpl() { return RaisedTpl{TPL_HIGH_LEVEL}.Previous(); }
