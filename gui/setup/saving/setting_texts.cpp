/*
 * Finds the settings that read differently than before and turns each into one line of the review.
 * CollectReviewedChanges goes through the pages twice, first for the setup's own two formsets and
 * then for other drivers' forms, and adds the priority lists last. A setting's bytes are taken
 * from a value cache and turned into text, and it counts as changed only if the two texts differ.
 * The setup's own settings are compared with the values at entry, a driver's with the field noted
 * before the user's change.
 */
#include "gui/setup/saving/setting_texts.h"

#include <algorithm>
#include <optional>

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/conditions.h"
#include "forms/questions/control_value.h"
#include "forms/questions/options.h"
#include "forms/questions/special_items.h"
#include "forms/values/user_changes.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "gui/setup/bridge/control_values.h"
#include "gui/setup/bridge/page_lookup.h"
#include "gui/setup/saving/order_changes.h"
#include "gui/toolkit/text/value_text.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "platform/text/color_escape.h"
#include "platform/uefi/tables.h"

namespace setup {
namespace {

using forms::SETUP_CONTROL;
using forms::SETUP_PAGE;

// HoldsSettings rejects pages with these form numbers. Other drivers' pages are not held against
// the list, so a form of theirs may bear one of the numbers and still be reviewed.
constexpr uint16_t kFormsWithoutSettings[] = {0,     10075, 10005, 10074, 10354, 10039,
                                              10025, 10022, 10023, 10024, 10258, 10274};

// The review also covers the processor's settings, which another driver brings.
constexpr EFI_GUID kProcessorFormsetGuid = "B04535E3-3004-4946-9EB7-149428983053"_guid;
constexpr uint16_t kProcessorTopForm = 0x7000;

// What stands for the end of a text that was shortened.
constexpr std::u16string_view kEllipsis = u"...";

// A value that is none of the options reads as the first.
std::u16string OptionText(const SETUP_CONTROL& control, uint64_t value) {
  const auto [handle, options] = forms::GetOptionList(control);
  if (options.empty()) return {};
  // The list is known to hold an option here, which front() below needs. With options 0 and 1 in
  // that order, a stored 7 reads like 0, so a change from 7 to 0 is not listed.
  const auto match = std::find_if(options.begin(), options.end(),
                                  [value](const auto& option) { return option.value == value; });
  return GetLocalizedString(handle, (match == options.end() ? options.front() : *match).text);
}

// The opcode decides the notation. A signed number is first read by the question's value type,
// since 0xFF is -1 in one byte but 255 in 64 bits; if that reading gives nothing, the raw value is
// printed.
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
  // HoldsSettings goes first because it also makes sure that the page is bound before its formset
  // is looked up. A dynamic page passes only with the form number kProcessorTopForm.
  if (!HoldsSettings(page) || (page.flags.dynamic && page.form_id != kProcessorTopForm)) {
    return false;
  }
  const EFI_GUID& formset = forms::FormsetKeyOf(page).guid;
  return formset == kSetupFormsetGuid || formset == kProcessorFormsetGuid;
}

// Other drivers' forms are all reviewed, apart from the setup's own two formsets.
bool IsOtherDriversPage(const SETUP_PAGE& page) {
  if (!page.IsBound() || page.form_id == 0) return false;
  const EFI_GUID& formset = forms::FormsetKeyOf(page).guid;
  // The reverse of the formset test in IsReviewed, so no page passes both and none is collected
  // twice.
  return formset != kSetupFormsetGuid && formset != kProcessorFormsetGuid;
}

std::u16string FieldText(const SETUP_CONTROL& control, ByteSpan field) {
  switch (control.type) {
    case forms::CONTROL_TYPE_NUMERIC: return NumberText(control, FromBytes<uint64_t>(field));
    case forms::CONTROL_TYPE_STRING: return StripAnsiEscapes(Ucs2FromBytes(field));
    // Checkboxes come here along with one-of questions: both read as the text of the option that
    // matches the value.
    default: return StripAnsiEscapes(OptionText(control, FromBytes<uint64_t>(field)));
  }
}

// The start of the text and an ellipsis, in `room` characters.
std::u16string Shortened(std::u16string_view text, size_t room) {
  if (text.size() <= room) return std::u16string{text};
  if (room <= kEllipsis.size()) return std::u16string{kEllipsis.substr(0, room)};
  // In a room of 6, "Advanced" becomes "Adv...". Trimming drops a space before the dots, so the
  // result may be shorter than the room but not longer.
  return std::u16string{Trim(Truncated(text, room - kEllipsis.size()))}.append(kEllipsis);
}

// The line alone identifies a change. A second setting with the same prompt and the same two
// values is dropped together with its question and field, and the first one found stands for both.
void Add(std::vector<ReviewedChange>& changes, ReviewedChange change) {
  if (change.line.empty() || std::ranges::count(changes, change.line, &ReviewedChange::line) != 0) {
    return;
  }
  changes.push_back(std::move(change));
}

// Nothing when the setting reads as it did at setup entry.
std::optional<ReviewedChange> OwnSettingChange(const SETUP_PAGE& page,
                                               const SETUP_CONTROL& control) {
  const std::u16string before = SettingValueText(control, forms::EntryValues());
  const std::u16string now = SettingValueText(control, forms::CurrentValues());
  if (before == now) return std::nullopt;
  return ReviewedChange{.line = ChangeLine(SettingPrompt(control), before, now),
                        .own_question = control,
                        .form_title = GetPageTitle(page),
                        .formset = forms::FormsetKeyOf(page).guid,
                        .new_text = now,
                        .new_field = SettingField(control, forms::CurrentValues())};
}

// Only what the user changed: what a driver put into its store by itself is no change of the
// user's, however it differs from the store at setup entry.
std::optional<ReviewedChange> DriverSettingChange(const SETUP_PAGE& page,
                                                  const SETUP_CONTROL& control) {
  const std::optional<Bytes> before = forms::FieldBeforeUserChange(control);
  if (!before) return std::nullopt;
  const std::u16string old_text = FieldText(control, *before);
  Bytes field = SettingField(control, forms::CurrentValues());
  std::u16string now = FieldText(control, field);
  if (old_text == now) return std::nullopt;
  // Needs the size of `field`, so it has to come before the field is moved into the result. The
  // initializers below run in order, which lets the line be built from `now` before new_text takes
  // it.
  const bool taken =
      forms::IsFieldAsRead(control.variable_index, forms::GetQuestionOffset(control), field.size());
  return ReviewedChange{.line = ChangeLine(SettingPrompt(control), old_text, now),
                        .question = control,
                        .form_title = GetPageTitle(page),
                        .formset = forms::FormsetKeyOf(page).guid,
                        .new_text = std::move(now),
                        .new_field = std::move(field),
                        .taken_by_driver = taken,
                        .links = forms::LinksThatOpened(page)};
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
  // Evaluated anew at each call, so a setting that another edit has hidden since is left out of
  // the review, while a greyed one stays in.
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
  return FieldText(control, SettingField(control, values));
}

// The opcode gives the width, the control the variable and offset. The same question can thus be
// read from the entry values and from the current ones, and the two fields have the same size.
Bytes SettingField(const SETUP_CONTROL& control, forms::ValueCache& values) {
  Bytes field(forms::GetQuestionWidth(control.opcode));
  forms::ReadCacheField(values, control.variable_index, forms::GetQuestionOffset(control), field);
  return field;
}

std::u16string ChangeLine(std::u16string_view prompt, std::u16string_view before,
                          std::u16string_view now) {
  // The seven characters of the marks are set aside first, so that the three shortened texts and
  // the marks together stay within kMaxSettingLineLength.
  constexpr size_t kMarks = std::u16string_view{u" []->[]"}.size();
  constexpr size_t kRoom = kMaxSettingLineLength - kMarks;
  // The values are what the line is for. The prompt keeps a third of the room if it needs it, and
  // whatever the values leave over.
  const size_t values_room = kRoom - std::min(prompt.size(), kRoom / 3);
  size_t before_room = before.size();
  size_t now_room = now.size();
  if (before_room + now_room > values_room) {
    // The shorter value keeps what it has up to half of the room; the longer one takes the rest.
    const size_t half = values_room / 2;
    // With 60 characters for the values, half is 30: lengths of 10 and 80 get 10 and 50, 80 and 10
    // get 50 and 10, and 80 and 80 get 30 each.
    before_room = before.size() <= half ? before.size()
                  : now.size() <= half  ? values_room - now.size()
                                        : half;
    now_room = values_room - before_room;
  }
  // Counts what the values really use. If kRoom were 90, a prompt of 40 beside two values of 5
  // would have 80 and stay whole; beside values of 10 and 80, which are cut to 60 together, it
  // would be shortened to 30.
  const size_t prompt_room =
      kRoom - std::min(before.size(), before_room) - std::min(now.size(), now_room);
  return FormatString(u"%s [%s]->[%s]", Shortened(prompt, prompt_room),
                      Shortened(before, before_room), Shortened(now, now_room));
}

std::u16string CurrentTimeLine() {
  // Starts as zeros, so a clock that fills in nothing gives "[00/00/00 00:00:00]". The two digits
  // are a minimum width, and a year of four digits is printed whole.
  EFI_TIME now{};
  RuntimeServices().GetTime(&now, nullptr);
  return FormatString(u"[%02d/%02d/%02d %02d:%02d:%02d]", now.Year, now.Month, now.Day, now.Hour,
                      now.Minute, now.Second);
}

std::vector<ReviewedChange> CollectReviewedChanges() {
  std::vector<ReviewedChange> changes;
  for (const SETUP_PAGE& page : forms::PageList()) {
    if (!IsReviewed(page)) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (!IsPlainSetting(control)) continue;
      if (std::optional<ReviewedChange> change = OwnSettingChange(page, control)) {
        Add(changes, std::move(*change));
      }
    }
  }
  // A change that its driver took at once is listed as well: setup cannot take it back, and the
  // driver may still lose it at the restart.
  for (const SETUP_PAGE& page : forms::PageList()) {
    if (!IsOtherDriversPage(page)) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (!IsPlainSetting(control)) continue;
      if (std::optional<ReviewedChange> change = DriverSettingChange(page, control)) {
        Add(changes, std::move(*change));
      }
    }
  }
  for (OrderChange& change : CollectOrderChanges()) {
    // Such an entry has no question and no field; the index of the order's variable and the names
    // of the option variables tell what to read back.
    Add(changes, {.line = std::move(change.line),
                  .order_index = change.order_index,
                  .order_options = std::move(change.option_variables)});
  }
  return changes;
}

// Runs the whole collection again at each call and keeps only the lines, in the order of the
// review.
std::vector<std::u16string> CollectChanges() {
  std::vector<std::u16string> lines;
  for (ReviewedChange& change : CollectReviewedChanges()) lines.push_back(std::move(change.line));
  return lines;
}

}  // namespace setup
