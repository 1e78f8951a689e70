#include "gui/setup/dialogs/date_time_fields.h"

#include <algorithm>

#include "platform/base/calendar.h"

namespace setup {
namespace {

constexpr uint64_t kFirstYear = 1998;
constexpr uint64_t kLastYear = 2097;
constexpr uint64_t kMonths = 12;
constexpr uint64_t kHours = 24;
constexpr uint64_t kMinutes = 60;
constexpr uint64_t kSeconds = 60;

uint64_t Within(uint64_t value, uint64_t first, uint64_t last) {
  return std::clamp(value, first, last);
}

uint8_t BelowOrZero(uint64_t value, uint64_t limit) { return value < limit ? value : 0; }

}  // namespace

uint16_t GetTimeField(const EFI_TIME& time, TimeField field) {
  switch (field) {
    case TimeField::kYear: return time.Year;
    case TimeField::kMonth: return time.Month;
    case TimeField::kDay: return time.Day;
    case TimeField::kHour: return time.Hour;
    case TimeField::kMinute: return time.Minute;
    case TimeField::kSecond: return time.Second;
  }
  return 0;
}

void SetTimeField(EFI_TIME& time, TimeField field, uint64_t value) {
  switch (field) {
    case TimeField::kYear: time.Year = Within(value, kFirstYear, kLastYear); break;
    case TimeField::kMonth:
      time.Month = Within(value, 1, kMonths);
      time.Day = std::min<int>(time.Day, DaysInMonth(time.Year, time.Month));
      break;
    case TimeField::kDay: time.Day = Within(value, 1, DaysInMonth(time.Year, time.Month)); break;
    case TimeField::kHour: time.Hour = BelowOrZero(value, kHours); break;
    case TimeField::kMinute: time.Minute = BelowOrZero(value, kMinutes); break;
    case TimeField::kSecond: time.Second = BelowOrZero(value, kSeconds); break;
  }
}

bool IsExistingDate(const EFI_TIME& time) {
  return time.Month >= 1 && time.Month <= kMonths && time.Day >= 1 &&
         time.Day <= DaysInMonth(time.Year, time.Month);
}

}  // namespace setup
