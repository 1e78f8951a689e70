#include "gui/toolkit/widgets/time_picker.h"

namespace toolkit {
namespace {

enum Field : size_t { kHour, kMinute, kSecond };

constexpr int kLastHour = 23;
constexpr int kLastMinuteOrSecond = 59;

}  // namespace

CTimePicker::CTimePicker(CView& parent) : CPicker{parent} {
  CControl::SetValueType(ValueType::kTime);
}

CPicker::Fields CTimePicker::ReadFields(const EFI_TIME& time) const {
  return {time.Hour, time.Minute, time.Second};
}

void CTimePicker::WriteFields(const Fields& fields, EFI_TIME& time) const {
  time.Hour = fields[kHour];
  time.Minute = fields[kMinute];
  time.Second = fields[kSecond];
}

CPicker::FieldRange CTimePicker::RangeOf(size_t field, const Fields& /*fields*/) const {
  return {0, field == kHour ? kLastHour : kLastMinuteOrSecond};
}

}  // namespace toolkit
