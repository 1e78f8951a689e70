/*
 * Creates the setup variables that do not exist yet with their factory values, leaves existing
 * ones alone, and brings the stored standard defaults in line with the built-in ones.
 */
#include "board/forms/formset.h"
#include "board/forms/setup_forms.h"
#include "platform/uefi/variable.h"
#include "platform/variables/defaults_stores.h"

namespace board {

EFI_STATUS CreateSetupVariables() {
  for (const formset::FactoryVariable& variable : formset::kFactoryVariables) {
    const VariableId id{variable.name, variable.guid};
    if (!VariableExists(id))
      RETURN_IF_FAILED(WriteVariable(id, variable.attributes, variable.value));
  }
  // A variable that cannot be read compares as empty.
  if (SameBytes(ReadVariableAlloc(kStdDefaultsVariable).ValueOr({}), formset::kStdDefaults)) {
    return EFI_SUCCESS;
  }
  return WriteVariable(kStdDefaultsVariable, kStored, formset::kStdDefaults);
}

}  // namespace board
