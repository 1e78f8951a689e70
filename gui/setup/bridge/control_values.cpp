#include "gui/setup/bridge/control_values.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/boot/option_deletion.h"
#include "forms/ifr/question.h"
#include "forms/model/variable.h"
#include "forms/questions/callbacks.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/questions/options.h"
#include "forms/values/user_changes.h"
#include "forms/values/value_cache.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "platform/text/color_escape.h"
#include "platform/uefi/tables.h"

namespace setup {
namespace {

using forms::NumberDisplay;
using forms::Option;
using forms::SETUP_CONTROL;
using toolkit::Value;
using toolkit::ValueType;

std::u16string PlainString(EFI_HII_HANDLE handle, EFI_STRING_ID id) {
  if (id == 0 || id == kNoString) return {};
  return StripAnsiEscapes(GetLocalizedString(handle, id));
}

// The first option of such a list only invites a choice; any other names an option to delete.
bool IsDeletionList(const SETUP_CONTROL& control) {
  return control.variable_index == forms::kDeleteBootOptionIndex ||
         control.variable_index == forms::kDeleteDriverOptionIndex;
}

bool IsOrderEntry(const SETUP_CONTROL& control) {
  return control.variable_index == forms::kBootOrderIndex ||
         control.variable_index == forms::kDriverOrderIndex ||
         control.variable_index == forms::kLegacyDevOrderIndex;
}

bool IsSigned(const SETUP_CONTROL& control) {
  return forms::GetNumberDisplay(control.opcode) == NumberDisplay::kSigned;
}

// Widgets take signed numbers extended to 64 bits.
uint64_t ExtendNumber(const SETUP_CONTROL& control, uint64_t number) {
  const size_t width = forms::GetControlValueWidth(control);
  if (!IsSigned(control) || width == 0 || width >= sizeof(number)) return number;
  const size_t unused_bits = 8 * (sizeof(number) - width);
  return static_cast<int64_t>(number << unused_bits) >> unused_bits;
}

Bytes CachedField(const SETUP_CONTROL& control) {
  return forms::ReadControlValue(control).ValueOr({});
}

ValueType NumericValueType(const SETUP_CONTROL& control) {
  const bool is_signed = IsSigned(control);
  switch (forms::GetControlValueWidth(control)) {
    case sizeof(uint8_t): return is_signed ? ValueType::kInt8 : ValueType::kUint8;
    case sizeof(uint16_t): return is_signed ? ValueType::kInt16 : ValueType::kUint16;
    case sizeof(uint32_t): return is_signed ? ValueType::kInt32 : ValueType::kUint32;
    default: return is_signed ? ValueType::kInt64 : ValueType::kUint64;
  }
}

toolkit::NumberLimits NumberLimitsOf(const SETUP_CONTROL& control) {
  const bool is_hexadecimal =
      forms::GetNumberDisplay(control.opcode) == NumberDisplay::kHexadecimal;
  return {.minimum = ExtendNumber(control, forms::GetMinimum(control.opcode)),
          .maximum = ExtendNumber(control, forms::GetMaximum(control.opcode)),
          .step = forms::GetStep(control.opcode),
          .radix = IsSigned(control) ? toolkit::Radix::kSignedDecimal
                   : is_hexadecimal  ? toolkit::Radix::kHexadecimal
                                     : toolkit::Radix::kUnsignedDecimal};
}

toolkit::OptionListValue BuildOptionList(const SETUP_CONTROL& control) {
  const forms::OptionList list = forms::GetOptionList(control);
  toolkit::OptionListValue value;
  for (const Option& option : list.options) {
    value.entries.push_back({PlainString(list.handle, option.text)});
  }
  return value;
}

std::optional<size_t> PositionOf(const std::vector<Option>& options, uint64_t value) {
  const auto option = std::ranges::find(options, value, &Option::value);
  if (option == options.end()) return std::nullopt;
  return option - options.begin();
}

size_t RepairChoice(const SETUP_CONTROL& control, const std::vector<Option>& options) {
  size_t position = std::ranges::min_element(options, {}, &Option::value) - options.begin();
  if (!control.std_default.empty()) {
    position = PositionOf(options, FromBytes<uint64_t>(control.std_default)).value_or(position);
  }
  forms::WriteControlValue(control, BytesOf(options[position].value));
  return position;
}

Value ChosenPosition(const SETUP_CONTROL& control) {
  // The options of a hidden control are often all suppressed, and its value must not be "repaired".
  if (GetControlState(control) == toolkit::ControlState::kHidden) return {};
  const std::vector<Option> options = forms::GetOptionList(control).options;
  if (options.empty() || IsDeletionList(control)) return 0;
  if (const auto position = PositionOf(options, FromBytes<uint64_t>(CachedField(control)))) {
    return *position;
  }
  // Writing one entry of an order would rearrange all of it.
  return IsOrderEntry(control) ? 0 : RepairChoice(control, options);
}

// An ordered list keeps its entries at the start of its field, each as wide as an option value;
// the first 0 ends them. A field without entries stands for the options in their own order.
struct OrderedEntries {
  Bytes field;
  size_t width = 1;
  std::vector<uint64_t> values;
};

OrderedEntries ReadOrderedEntries(const SETUP_CONTROL& control) {
  OrderedEntries entries{.field = CachedField(control),
                         .width = forms::GetOptionValueWidth(control.opcode)};
  const ByteSpan field{entries.field};
  for (size_t at = 0; at + entries.width <= field.size(); at += entries.width) {
    const uint64_t value = FromBytes<uint64_t>(field.subspan(at, entries.width));
    if (value == 0) break;
    entries.values.push_back(value);
  }
  if (!entries.values.empty()) return entries;
  const size_t room = entries.field.size() / entries.width;
  for (const Option& option : forms::GetOptionList(control).options) {
    if (option.value != 0 && entries.values.size() < room) entries.values.push_back(option.value);
  }
  return entries;
}

toolkit::OptionListValue DescribeOrderedEntries(const SETUP_CONTROL& control) {
  const forms::OptionList options = forms::GetOptionList(control);
  toolkit::OptionListValue list;
  for (const uint64_t value : ReadOrderedEntries(control).values) {
    const auto option = std::ranges::find(options.options, value, &Option::value);
    list.entries.push_back({option != options.options.end()
                                ? PlainString(options.handle, option->text)
                                : FormatString(u"%ld", value)});
  }
  return list;
}

// `order` gives, for each place, the former place of its entry. Only the entries move: the rest of
// the field, and so the bytes that the driver's store keeps there, stay as they were.
Bytes ReorderedField(const SETUP_CONTROL& control, std::span<const uint16_t> order) {
  OrderedEntries entries = ReadOrderedEntries(control);
  std::vector<uint64_t> moved;
  std::vector<bool> taken(entries.values.size());
  for (const uint16_t place : order) {
    if (place >= taken.size() || taken[place]) continue;
    taken[place] = true;
    moved.push_back(entries.values[place]);
  }
  for (size_t place = 0; place < taken.size(); ++place) {
    if (!taken[place]) moved.push_back(entries.values[place]);
  }
  const std::span field{entries.field};
  for (size_t i = 0; i < moved.size(); ++i) {
    CopyBytes(field.subspan(i * entries.width, entries.width), BytesOf(moved[i]));
  }
  return std::move(entries.field);
}

Value ClockTime() {
  EFI_TIME now{};
  return Succeeded(RuntimeServices().GetTime(&now, nullptr)) ? Value{now} : Value{};
}

EFI_STATUS OfferToDriver(const SETUP_CONTROL& control) {
  if (!control.flags.interactive) return EFI_SUCCESS;
  return forms::InvokeControlCallback(control, forms::BrowserAction::kChanging);
}

EFI_STATUS ChangeField(const SETUP_CONTROL& control, ByteSpan field) {
  forms::NoteUserChange(control);
  forms::SnapshotControlValue(&control);
  RETURN_IF_FAILED(forms::WriteControlValue(control, field));
  RETURN_IF_FAILED(OfferToDriver(control));
  if (control.flags.reset_required) forms::Edits().reset_required = true;
  return EFI_SUCCESS;
}

EFI_STATUS ChangeChoice(const SETUP_CONTROL& control, size_t position) {
  const std::vector<Option> options = forms::GetOptionList(control).options;
  if (position >= options.size()) return EFI_INVALID_PARAMETER;
  const uint64_t value = options[position].value;
  RETURN_IF_FAILED(ChangeField(control, BytesOf(value)));
  if (!IsDeletionList(control) || position == 0) return EFI_SUCCESS;
  return control.variable_index == forms::kDeleteBootOptionIndex
             ? engine::DeleteBootOption(value)
             : engine::DeleteDriverOption(value);
}

// The clock has no cache: it is set at once.
EFI_STATUS ChangeClock(const SETUP_CONTROL& control, const EFI_TIME& picked) {
  EFI_TIME time{};
  RETURN_IF_FAILED(RuntimeServices().GetTime(&time, nullptr));
  if (control.type == forms::CONTROL_TYPE_DATE) {
    time.Year = picked.Year;
    time.Month = picked.Month;
    time.Day = picked.Day;
  } else {
    time.Hour = picked.Hour;
    time.Minute = picked.Minute;
    time.Second = picked.Second;
  }
  forms::SnapshotControlValue(&control);
  RETURN_IF_FAILED(RuntimeServices().SetTime(&time));
  const bool has_variable =
      forms::GetDateTimeStorage(control.opcode) == forms::DateTimeStorage::kVariable;
  return has_variable ? OfferToDriver(control) : EFI_SUCCESS;
}

}  // namespace

std::u16string GetControlPrompt(const SETUP_CONTROL& control) {
  return PlainString(control.handle, control.prompt);
}

std::u16string GetControlHelp(const SETUP_CONTROL& control) {
  return PlainString(control.handle, control.help);
}

ValueType GetControlValueType(const SETUP_CONTROL& control) {
  switch (control.type) {
    case forms::CONTROL_TYPE_DATE: return ValueType::kDate;
    case forms::CONTROL_TYPE_TIME: return ValueType::kTime;
    case forms::CONTROL_TYPE_ONE_OF: return ValueType::kOptionText;
    case forms::CONTROL_TYPE_CHECKBOX: return ValueType::kBoolean;
    case forms::CONTROL_TYPE_NUMERIC: return NumericValueType(control);
    case forms::CONTROL_TYPE_PASSWORD: return ValueType::kPassword;
    // Its entries are its value descriptor.
    case forms::CONTROL_TYPE_ORDERED_LIST: return ValueType::kNone;
    default: return ValueType::kText;
  }
}

toolkit::ValueDescriptor DescribeControlValue(const SETUP_CONTROL& control) {
  switch (control.type) {
    case forms::CONTROL_TYPE_ONE_OF: return BuildOptionList(control);
    case forms::CONTROL_TYPE_ORDERED_LIST: return DescribeOrderedEntries(control);
    case forms::CONTROL_TYPE_NUMERIC: return NumberLimitsOf(control);
    case forms::CONTROL_TYPE_PASSWORD:
    case forms::CONTROL_TYPE_STRING:
      return toolkit::TextLimits{static_cast<uint16_t>(forms::GetMinimum(control.opcode)),
                                 static_cast<uint16_t>(forms::GetMaximum(control.opcode))};
    default: return {};
  }
}

Value GetControlDisplayValue(const SETUP_CONTROL& control) {
  switch (control.type) {
    case forms::CONTROL_TYPE_TEXT:
      return PlainString(control.handle, forms::GetSecondTextToken(control.opcode));
    case forms::CONTROL_TYPE_DATE:
    case forms::CONTROL_TYPE_TIME: return ClockTime();
    case forms::CONTROL_TYPE_ONE_OF: return ChosenPosition(control);
    case forms::CONTROL_TYPE_CHECKBOX: return !IsAllZero(CachedField(control));
    case forms::CONTROL_TYPE_NUMERIC:
      return ExtendNumber(control, FromBytes<uint64_t>(CachedField(control)));
    case forms::CONTROL_TYPE_STRING: return Ucs2FromBytes(CachedField(control));
    default: return u"";
  }
}

toolkit::ControlState GetControlState(const SETUP_CONTROL& control) {
  switch (forms::EvaluateControlCondition(control)) {
    case forms::ConditionResult::kSuppressed: return toolkit::ControlState::kHidden;
    case forms::ConditionResult::kGreyed: return toolkit::ControlState::kDisabled;
    default:
      return control.flags.read_only ? toolkit::ControlState::kDisabled
                                     : toolkit::ControlState::kNormal;
  }
}

EFI_STATUS ChangeControlValue(const SETUP_CONTROL& control, const Value& value) {
  if (value.IsEmpty()) return EFI_INVALID_PARAMETER;
  switch (control.type) {
    case forms::CONTROL_TYPE_DATE:
    case forms::CONTROL_TYPE_TIME: return ChangeClock(control, value.Time());
    case forms::CONTROL_TYPE_ONE_OF: return ChangeChoice(control, value.Number());
    case forms::CONTROL_TYPE_ORDERED_LIST:
      return ChangeField(control, ReorderedField(control, value.Ids()));
    default:
      return value.IsText() ? ChangeField(control, BytesOfElements(value.Text()))
                            : ChangeField(control, BytesOf(value.Number()));
  }
}

}  // namespace setup
