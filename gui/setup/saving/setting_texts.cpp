#include "gui/setup/saving/setting_texts.h"

#include <algorithm>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/questions/options.h"
#include "forms/questions/special_items.h"
#include "forms/values/value_fields.h"
#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/toolkit/text/value_text.h"
#include "platform/base/format.h"
#include "platform/hii/strings.h"
#include "platform/text/color_escape.h"
#include "platform/uefi/tables.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;
using forms::SETUP_PAGE;

constexpr uint16_t kFormsWithoutSettings[] = {0,     10075, 10005, 10074, 10354, 10039,
                                              10025, 10022, 10023, 10024, 10258, 10274};

// The review also covers the processor's settings, which another driver brings.
constexpr EFI_GUID kProcessorFormsetGuid = "B04535E3-3004-4946-9EB7-149428983053"_guid;
constexpr uint16_t kProcessorTopForm = 0x7000;

// Zero when it cannot be read.
Bytes FieldOf(const SETUP_CONTROL& control, forms::ValueCache& values) {
  Bytes field(forms::GetQuestionWidth(control.opcode));
  forms::ReadCacheField(values, control.variable_index, forms::GetQuestionOffset(control), field);
  return field;
}

// A value that is none of the options reads as the first.
std::u16string OptionText(const SETUP_CONTROL& control, uint64_t value) {
  const auto [handle, options] = forms::GetOptionList(control);
  if (options.empty()) return {};
  const auto match = std::find_if(options.begin(), options.end(),
                                  [value](const auto& option) { return option.value == value; });
  return GetLocalizedString(handle, (match == options.end() ? options.front() : *match).text);
}

std::u16string NumberText(const SETUP_CONTROL& control, uint64_t value) {
  switch (forms::GetNumberDisplay(control.opcode)) {
    case forms::NumberDisplay::kHexadecimal: return ToLower(FormatString(u"%lx", value));
    case forms::NumberDisplay::kSigned:
      return FormatString(
          u"%ld", toolkit::ReadIntegerOfType(value, GetControlValueType(control)).value_or(value));
    default: return toolkit::IntegerToText(value, toolkit::Radix::kUnsignedDecimal);
  }
}

bool IsReviewed(const SETUP_PAGE& page) {
  if (!HoldsSettings(page) || (page.flags.dynamic && page.form_id != kProcessorTopForm)) {
    return false;
  }
  const EFI_GUID& formset = forms::FormsetKeyOf(page).guid;
  return formset == kSetupFormsetGuid || formset == kProcessorFormsetGuid;
}

// Empty when the setting reads as it did.
std::u16string ChangeLine(const SETUP_CONTROL& control) {
  const std::u16string before = SettingValueText(control, forms::EntryValues());
  const std::u16string now = SettingValueText(control, forms::CurrentValues());
  if (before == now) return {};
  return FormatString(u"%s [%s]->[%s]", SettingPrompt(control), before, now)
      .substr(0, kMaxSettingLineLength);
}

}  // namespace

bool HoldsSettings(const SETUP_PAGE& page) {
  return page.IsBound() && std::count(std::begin(kFormsWithoutSettings),
                                      std::end(kFormsWithoutSettings), page.form_id) == 0;
}

bool IsPlainSetting(const SETUP_CONTROL& control) {
  switch (control.type) {
    case forms::CONTROL_TYPE_ONE_OF:
    case forms::CONTROL_TYPE_CHECKBOX:
    case forms::CONTROL_TYPE_NUMERIC:
    case forms::CONTROL_TYPE_STRING: break;
    default: return false;
  }
  const forms::ConditionResult condition = forms::EvaluateControlCondition(control);
  return (condition == forms::ConditionResult::kShown ||
          condition == forms::ConditionResult::kGreyed) &&
         forms::GetSpecialItemValue(control) == forms::kNotSpecial &&
         forms::HasStoredValue(control);
}

std::u16string SettingPrompt(const SETUP_CONTROL& control) {
  return std::u16string{Trim(GetControlPrompt(control))};
}

std::u16string SettingValueText(const SETUP_CONTROL& control, forms::ValueCache& values) {
  const Bytes field = FieldOf(control, values);
  switch (control.type) {
    case forms::CONTROL_TYPE_NUMERIC: return NumberText(control, FromBytes<uint64_t>(field));
    case forms::CONTROL_TYPE_STRING: return StripAnsiEscapes(Ucs2FromBytes(field));
    default: return StripAnsiEscapes(OptionText(control, FromBytes<uint64_t>(field)));
  }
}

std::u16string CurrentTimeLine() {
  EFI_TIME now{};
  RuntimeServices().GetTime(&now, nullptr);
  return FormatString(u"[%02d/%02d/%02d %02d:%02d:%02d]", now.Year, now.Month, now.Day, now.Hour,
                      now.Minute, now.Second);
}

std::vector<std::u16string> CollectChanges() {
  std::vector<std::u16string> lines;
  for (const SETUP_PAGE& page : forms::PageList()) {
    if (!IsReviewed(page)) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (!IsPlainSetting(control)) continue;
      std::u16string line = ChangeLine(control);
      if (line.empty() || std::count(lines.begin(), lines.end(), line) != 0) continue;
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

}  // namespace setup
