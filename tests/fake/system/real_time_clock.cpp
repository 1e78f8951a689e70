#include "tests/fake/system/real_time_clock.h"

#include "tests/fake/machine.h"

namespace fake {
namespace {

namespace chrono = std::chrono;

constexpr int16_t kNoTimeZone = 0x07FF;
constexpr EFI_TIME kFirstTime{
    .Year = 2024, .Month = 3, .Day = 15, .Hour = 12, .TimeZone = kNoTimeZone};
constexpr Duration kReadTime = 100us;

chrono::year_month_day DateOf(const EFI_TIME& time) {
  return {chrono::year{time.Year}, chrono::month{time.Month}, chrono::day{time.Day}};
}

bool IsValid(const EFI_TIME& time) {
  return time.Year >= 1970 && time.Year <= 2099 && DateOf(time).ok() && time.Hour < 24 &&
         time.Minute < 60 && time.Second < 60 && time.Nanosecond < 1'000'000'000 &&
         (time.TimeZone == kNoTimeZone || std::abs(time.TimeZone) <= 24 * 60);
}

}  // namespace

RealTimeClock::RealTimeClock(Machine& machine) : Device{machine}, wakeup_time_{kFirstTime} {
  Set(kFirstTime);
}

void RealTimeClock::PowerOn() {
  EFI_RUNTIME_SERVICES& services = machine().runtime_services();
  Bind<&RealTimeClock::GetTime>(services.GetTime);
  Bind<&RealTimeClock::SetTime>(services.SetTime);
  Bind<&RealTimeClock::GetWakeupTime>(services.GetWakeupTime);
  Bind<&RealTimeClock::SetWakeupTime>(services.SetWakeupTime);
}

EFI_TIME RealTimeClock::Get() const {
  const auto moment = time_at_zero_ + chrono::floor<chrono::seconds>(machine().now());
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const chrono::hh_mm_ss time_of_day{moment - midnight};
  return {.Year = static_cast<uint16_t>(int{date.year()}),
          .Month = static_cast<uint8_t>(unsigned{date.month()}),
          .Day = static_cast<uint8_t>(unsigned{date.day()}),
          .Hour = static_cast<uint8_t>(time_of_day.hours().count()),
          .Minute = static_cast<uint8_t>(time_of_day.minutes().count()),
          .Second = static_cast<uint8_t>(time_of_day.seconds().count()),
          .TimeZone = last_set_.TimeZone,
          .Daylight = last_set_.Daylight};
}

void RealTimeClock::Set(const EFI_TIME& time) {
  last_set_ = time;
  time_at_zero_ = chrono::sys_days{DateOf(time)} + time.Hour * 1h + time.Minute * 1min +
                  time.Second * 1s - chrono::floor<chrono::seconds>(machine().now());
}

EFI_STATUS RealTimeClock::GetTime(EFI_TIME* time, void*) {
  machine().events().RequireTpl(TPL_CALLBACK, "GetTime");
  if (!time) return EFI_INVALID_PARAMETER;
  machine().clock().Advance(kReadTime);
  RETURN_IF_FAILED(read_fault_.Next());
  *time = Get();
  return EFI_SUCCESS;
}

EFI_STATUS RealTimeClock::SetTime(const EFI_TIME* time) {
  machine().events().RequireTpl(TPL_CALLBACK, "SetTime");
  if (!time || !IsValid(*time)) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(write_fault_.Next());
  Set(*time);
  return EFI_SUCCESS;
}

EFI_STATUS RealTimeClock::GetWakeupTime(bool* enabled, bool* pending, EFI_TIME* time) {
  if (!enabled || !pending || !time) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(read_fault_.Next());
  *enabled = wakeup_enabled_;
  *pending = false;
  *time = wakeup_time_;
  return EFI_SUCCESS;
}

EFI_STATUS RealTimeClock::SetWakeupTime(bool enable, const EFI_TIME* time) {
  if (enable && (!time || !IsValid(*time))) return EFI_INVALID_PARAMETER;
  RETURN_IF_FAILED(write_fault_.Next());
  wakeup_enabled_ = enable;
  if (enable) wakeup_time_ = *time;
  return EFI_SUCCESS;
}

}  // namespace fake
