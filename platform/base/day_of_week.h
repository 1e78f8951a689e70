// The weekday of a date.
#pragma once

// 0 for Sunday to 6 for Saturday, in the Gregorian calendar. The date is not checked.
constexpr int GetDayOfWeek(int year, int month, int day) {
  // Counting from March puts the leap day at the end of the year.
  month -= 2;
  if (month <= 0) {
    month += 12;
    --year;
  }
  const int century = year / 100;
  const int years = year % 100;
  return (day + (13 * month - 1) / 5 + years + years / 4 + century / 4 + 5 * century) % 7;
}

static_assert(GetDayOfWeek(2000, 1, 1) == 6);
static_assert(GetDayOfWeek(2024, 2, 29) == 4);
static_assert(GetDayOfWeek(2026, 12, 18) == 5);
