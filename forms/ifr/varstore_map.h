// Gives the variable stores of one formset, and the questions kept in them, their setup variables.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "forms/ifr/opcode.h"
#include "forms/model/control.h"
#include "forms/model/variable.h"

namespace forms {

// A formset that is parsed again gets the variables that it had before.
class VarstoreMap {
 public:
  // Finds or adds a variable for each buffer and EFI store that the formset declares.
  VarstoreMap(Opcode formset, EFI_HII_HANDLE handle);

  // Sets the control's variable. Each value of a name/value store is a variable of its own, and so
  // is the value of a question without a store, which is held only in the cache.
  void ResolveQuestionVariable(SETUP_CONTROL& control);

 private:
  void BindVariableStore(Opcode store);
  uint32_t FindOrAddBlockStore(const SETUP_VARIABLE& declared);
  uint32_t FindOrAddSingleValue(const SETUP_VARIABLE& variable);
  void GiveOwnVariable(SETUP_CONTROL& control);

  EFI_HII_HANDLE handle_;
  EFI_GUID formset_guid_;
  std::map<uint16_t, uint32_t> block_stores_;       // Variable indices by store id.
  std::map<uint16_t, EFI_GUID> name_value_stores_;  // By store id.
  std::map<std::pair<uint16_t, std::u16string>, uint32_t> single_values_;  // By store id and name.
};

}  // namespace forms
