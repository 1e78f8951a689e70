// The battery-backed clock. It follows virtual time, from 2024-03-15 12:00:00.
#pragma once

#include <chrono>

#include "platform/uefi/tables.h"
#include "tests/fake/core/binding.h"
#include "tests/fake/core/device.h"
#include "tests/fake/core/fault.h"

namespace fake {

class RealTimeClock : public Device, public Service<RealTimeClock> {
 public:
  explicit RealTimeClock(Machine& machine);
  void PowerOn() override;

  EFI_TIME Get() const;
  void Set(const EFI_TIME& time);

  bool wakeup_enabled() const { return wakeup_enabled_; }
  const EFI_TIME& wakeup_time() const { return wakeup_time_; }
  Fault& read_fault() { return read_fault_; }
  Fault& write_fault() { return write_fault_; }

 private:
  EFI_STATUS GetTime(EFI_TIME* time, void* capabilities);
  EFI_STATUS SetTime(const EFI_TIME* time);
  EFI_STATUS GetWakeupTime(bool* enabled, bool* pending, EFI_TIME* time);
  EFI_STATUS SetWakeupTime(bool enable, const EFI_TIME* time);

  std::chrono::sys_seconds time_at_zero_;
  EFI_TIME last_set_{};
  bool wakeup_enabled_ = false;
  EFI_TIME wakeup_time_{};
  Fault read_fault_;
  Fault write_fault_;
};

}  // namespace fake
