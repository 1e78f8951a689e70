#include "engine/option_lists/generated_options.h"

#include <vector>

#include "engine/boot/option_records.h"
#include "engine/legacy/device_order.h"
#include "engine/legacy/legacy_editing.h"
#include "engine/legacy/legacy_groups.h"
#include "engine/option_lists/shared_strings.h"
#include "forms/questions/control_value.h"
#include "platform/hii/language.h"
#include "platform/hii/strings.h"
#include "resources/strings/common.h"

namespace engine {
namespace {

using NameStringGetter = EFI_STRING_ID (*)(EFI_HII_HANDLE package, size_t record_index);

void OfferWithDisabled(forms::SETUP_CONTROL& control, std::vector<forms::Option> options,
                       uint16_t placeholder) {
  options.push_back({SharedString(control.handle, GetLocalizedString(str::Disabled)), placeholder});
  control.generated_options = forms::OptionList{control.handle, std::move(options)};
}

void SetDefault(forms::SETUP_CONTROL& control, uint16_t value) {
  control.std_default = ToVector(BytesOf(value));
}

void BuildOptionChoices(forms::SETUP_CONTROL& control, const LoadOptionList& list,
                        NameStringGetter name_string, size_t default_position) {
  std::vector<forms::Option> options;
  for (size_t i = 0; i < list.records.size(); ++i) {
    const BOOT_OPTION& record = list.records[i];
    if (record.IsHidden()) continue;
    options.push_back({name_string(control.handle, i), record.number});
    if (i == default_position) SetDefault(control, record.number);
  }
  OfferWithDisabled(control, std::move(options), list.disabled_number);
}

}  // namespace

void BuildLanguageOptions(forms::SETUP_CONTROL& control) {
  std::vector<forms::Option> options;
  for (const Language& language : LanguageTable()) {
    options.push_back({language.name_id, options.size()});
  }
  control.generated_options = forms::OptionList{EngineHiiHandle(), std::move(options)};
}

void BuildBootOptionChoices(forms::SETUP_CONTROL& control, size_t default_position) {
  BuildOptionChoices(control, BootOptions(), GetBootOptionNameString, default_position);
}

void BuildDriverOptionChoices(forms::SETUP_CONTROL& control, size_t default_position) {
  BuildOptionChoices(control, DriverOptions(), GetDriverOptionNameString, default_position);
}

void BuildLegacyDeviceChoices(forms::SETUP_CONTROL& control, size_t default_position) {
  std::vector<forms::Option> options;
  if (const BOOT_OPTION* option = BootOverrideOption()) {
    control.entry_offset =
        forms::GetQuestionOffset(control) + option->group_offset + LegacyGroup::kHeaderSize;
    for (const LEGACY_MEMBER& member : option->members) {
      if (options.size() == default_position) SetDefault(control, member.bbs_index);
      options.push_back({SharedString(control.handle, member.name), member.bbs_index});
    }
  }
  OfferWithDisabled(control, std::move(options), BootDisabledNumber());
}

EFI_STRING_ID GetBootOptionNameString(EFI_HII_HANDLE package, size_t record_index) {
  const std::vector<BOOT_OPTION>& records = BootOptions().records;
  if (record_index >= records.size()) return kNoString;
  const BOOT_OPTION& record = records[record_index];
  return KeyedString(package, record.variable_name, GetBootOptionName(record));
}

EFI_STRING_ID GetDriverOptionNameString(EFI_HII_HANDLE package, size_t record_index) {
  const std::vector<BOOT_OPTION>& records = DriverOptions().records;
  if (record_index >= records.size()) return kNoString;
  const BOOT_OPTION& record = records[record_index];
  return KeyedString(package, record.variable_name, record.description);
}

}  // namespace engine
