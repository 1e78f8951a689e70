// Recognises special items by their conditions, and makes the rows of those that stand for lists.
#pragma once

#include <cstdint>
#include <optional>

#include "forms/model/control.h"
#include "forms/model/special_item.h"

namespace forms {

// The value of a control that is the template of a list's rows.
inline constexpr uint16_t kListTemplate = 0xFFFF;
// The value of a control that is no special item.
inline constexpr uint16_t kNotSpecial = 0xFFFE;

struct SpecialCondition {
  const SPECIAL_ITEM* item = nullptr;
  uint32_t variable_index = 0;  // The variable that it tests; for a list, the number of entries.
  uint16_t value = 0;           // What it compares with; for a list's row, the entry's index.
};

// The outermost of the control's conditions that tests a special item's variable.
std::optional<SpecialCondition> FindSpecialItemCondition(const SETUP_CONTROL& control);

uint16_t GetSpecialItemValue(const SETUP_CONTROL& control);

// The variable of the question that the control's outermost condition compares with a constant.
std::optional<uint32_t> GetConditionVariableIndex(const SETUP_CONTROL& control);

// Whether the control is the template of a list of that kind.
bool IsListTemplate(const SETUP_CONTROL& control, SpecialKind kind);

// A copy of a list's template that stands for entry `index`. The caller goes on to set its
// `prompt`, `entry_offset` and `generated_options`.
SETUP_CONTROL MakeListEntry(const SETUP_CONTROL& list_template, uint16_t index);

}  // namespace forms
