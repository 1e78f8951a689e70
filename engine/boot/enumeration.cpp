#include "engine/boot/enumeration.h"

#include "engine/boot/disk_size.h"
#include "engine/boot/key_options.h"
#include "engine/boot/option_order.h"
#include "engine/boot/option_records.h"
#include "engine/run_state.h"
#include "forms/values/value_cache.h"
#include "platform/base/first_error.h"
#include "platform/base/text.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/global_variables.h"

namespace engine {
namespace {

// Does nothing for a name that is not one of the list's.
void AddRecord(LoadOptionList& list, const std::u16string& variable_name) {
  const std::optional<uint16_t> number = ParseOptionVariableName(list.prefix, variable_name);
  // Two names that differ only in case would give one number two meanings.
  if (!number || list.Find(*number)) return;

  const Result<Bytes> value = ReadVariableAlloc({variable_name, kGlobalVariableGuid});
  std::optional<LoadOption> option = value ? ParseLoadOption(*value) : std::nullopt;
  if (option) list.records.push_back({std::move(*option), *number, variable_name});
}

void ReadFirstBootOption() {
  LoadOptionList& list = BootOptions();
  const auto order = ElementsFromBytes<uint16_t>(forms::GetVariableByIndex(list.order_index));
  if (!order.empty()) AddRecord(list, OptionVariableName(list.prefix, order.front()));
}

void ReadAllOptions() {
  for (const std::u16string& name : ListVariableNames(kGlobalVariableGuid)) {
    AddRecord(BootOptions(), name);
    AddRecord(DriverOptions(), name);
    AddKeyOption(name);
  }
}

void AppendDiskSize(BOOT_OPTION& option) {
  if (const std::optional<std::u16string> size = FindDiskSizeText(option.path)) {
    option.description = std::u16string{WithoutTrailingBlanks(option.description)} + *size;
  }
}

uint16_t HighestUnusedNumber(const LoadOptionList& list) {
  uint16_t number = UINT16_MAX;
  while (number > 0 && list.Find(number)) --number;
  return number;
}

}  // namespace

EFI_STATUS EnumerateBootOptions() {
  const bool first_only =
      ReadVariable<BootFlow>(kBootFlowVariable).ValueOr({}) == BOOT_FLOW_FIRST_OPTION_ONLY;
  LoadOptionList* const lists[] = {&BootOptions(), &DriverOptions()};

  KeyOptionList().clear();
  for (LoadOptionList* list : lists) {
    list->records.clear();
    list->deleted.clear();
    list->complete = !first_only;
  }
  if (first_only) {
    ReadFirstBootOption();
  } else {
    ReadAllOptions();
  }
  for (BOOT_OPTION& option : BootOptions().records) AppendDiskSize(option);
  for (LoadOptionList* list : lists) list->disabled_number = HighestUnusedNumber(*list);
  if (first_only) return EFI_SUCCESS;

  FirstError result;
  result.Note(RebuildBootOrder());
  result.Note(RebuildDriverOrder());
  return result.Status();
}

}  // namespace engine
