// Events, timers and task priority.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/result.h"
#include "platform/uefi/tables.h"

inline constexpr EFI_GUID kReadyToBootEventGroup = "7CE88FB3-4BD7-4679-87A8-A8D8DEE50D2B"_guid;
inline constexpr EFI_GUID kLegacyBootEventGroup = "2A571201-4966-47F6-8B86-F31E41F32F10"_guid;
inline constexpr EFI_GUID kExitBootServicesEventGroup = "27ABF055-B1B8-4C26-8048-748F37BAA2DF"_guid;

// An event that is closed with this object. A callback may close or replace its own event.
class Event {
 public:
  using Callback = std::function<void()>;

  // An event without a callback, to be polled with WasSignaled(). It can be a timer.
  static Result<Event> Create();
  // An event that runs its callback when it is signalled. It can be a timer.
  static Result<Event> Create(EFI_TPL tpl, Callback callback);
  // An event whose callback runs whenever someone waits for it or checks it.
  static Result<Event> CreateWaitable(EFI_TPL tpl, Callback poll);
  static Result<Event> InGroup(const EFI_GUID& group, EFI_TPL tpl, Callback callback);
  static Result<Event> OnProtocolInstalled(const EFI_GUID& guid, EFI_TPL tpl, Callback callback);

  Event() = default;
  Event(Event&& other) noexcept { *this = std::move(other); }
  Event& operator=(Event&& other) noexcept;
  ~Event() { Close(); }

  explicit operator bool() const { return event_ != nullptr; }
  EFI_EVENT Get() const { return event_; }

  EFI_STATUS SignalAfterMs(uint64_t milliseconds) const;
  EFI_STATUS SignalEveryMs(uint64_t milliseconds) const;
  EFI_STATUS CancelTimer() const;
  EFI_STATUS Signal() const;
  // Also clears the signal.
  bool WasSignaled() const;
  void Close();

 private:
  struct Receiver;

  static Result<Event> Make(uint32_t type, EFI_TPL tpl, Callback callback, const EFI_GUID* group);

  EFI_EVENT event_ = nullptr;
  std::shared_ptr<Receiver> receiver_;
};

// Signals every event of a group, such as "ready to boot".
void SignalEventGroup(const EFI_GUID& group);

void StallMs(size_t milliseconds);

EFI_TPL CurrentTpl();

// Holds back notifications up to a priority until the end of the scope.
class [[nodiscard]] RaisedTpl {
 public:
  explicit RaisedTpl(EFI_TPL tpl) : previous_{BootServices().RaiseTPL(tpl)} {}
  RaisedTpl(const RaisedTpl&) = delete;
  RaisedTpl& operator=(const RaisedTpl&) = delete;
  ~RaisedTpl() { BootServices().RestoreTPL(previous_); }

  EFI_TPL Previous() const { return previous_; }

 private:
  EFI_TPL previous_;
};

// Drops to TPL_APPLICATION until the end of the scope, for work that waits for events.
class [[nodiscard]] ApplicationTpl {
 public:
  ApplicationTpl() : previous_{BootServices().RaiseTPL(TPL_HIGH_LEVEL)} {
    BootServices().RestoreTPL(TPL_APPLICATION);
  }
  ApplicationTpl(const ApplicationTpl&) = delete;
  ApplicationTpl& operator=(const ApplicationTpl&) = delete;
  ~ApplicationTpl() { BootServices().RaiseTPL(previous_); }

 private:
  EFI_TPL previous_;
};
