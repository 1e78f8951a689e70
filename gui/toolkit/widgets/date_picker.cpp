/*
 * Gives the picker what is particular to a date: how its three fields map to an EFI_TIME and how
 * far each may go. Month and year have fixed ranges, but the last day follows from the other two
 * fields, so a change of month or year can leave the day too high until Reconcile lowers it.
 */
#include "gui/toolkit/widgets/date_picker.h"

#include <algorithm>

#include "platform/base/calendar.h"

namespace toolkit {
namespace {

// Must match the order of the list that ReadFields returns, since the other methods index by it.
enum Field : size_t { kDay, kMonth, kYear };

constexpr int kFirstYear = 1990;
constexpr int kLastYear = 2100;
constexpr int kDecember = 12;

}  // namespace

CDatePicker::CDatePicker(CView& parent) : CPicker{parent} {
  CControl::SetValueType(ValueType::kDate);
  Style().text_color.normal = theme::kText;
}

CPicker::Fields CDatePicker::ReadFields(const EFI_TIME& time) const {
  return {time.Day, time.Month, time.Year};
}

// Sets the date alone; the time of day in `time` stays as it was.
void CDatePicker::WriteFields(const Fields& fields, EFI_TIME& time) const {
  time.Day = fields[kDay];
  time.Month = fields[kMonth];
  time.Year = fields[kYear];
}

CPicker::FieldRange CDatePicker::RangeOf(size_t field, const Fields& fields) const {
  if (field == kDay) return {1, DaysInMonth(fields[kYear], fields[kMonth])};
  return field == kMonth ? FieldRange{1, kDecember} : FieldRange{kFirstYear, kLastYear};
}

void CDatePicker::Reconcile(Fields& fields) const {
  // Going from 31 January to February 2023 gives min(31, 28), so the day becomes 28.
  fields[kDay] = std::min(fields[kDay], RangeOf(kDay, fields).last);
}

}  // namespace toolkit
