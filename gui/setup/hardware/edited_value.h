// A variable as the user is editing it, for tools that work on whole records.
#pragma once

#include "forms/model/setup_model.h"
#include "forms/values/value_cache.h"
#include "platform/uefi/variable.h"

namespace setup {

// Points into the value cache, so look it up at each use. Null when the variable is not a setup
// variable or is too short.
template <typename Record>
Record* FindEditedValue(const VariableId& id) {
  static_assert(alignof(Record) == 1);
  const auto index = forms::FindVariable(id.name, id.guid);
  forms::ValueCache& values = forms::CurrentValues();
  if (!index || *index >= values.size() || values[*index].size() < sizeof(Record)) return nullptr;
  return reinterpret_cast<Record*>(values[*index].data());
}

}  // namespace setup
