#include "forms/questions/special_items.h"

#include "forms/ifr/question.h"
#include "forms/model/setup_model.h"
#include "forms/questions/lookup.h"

namespace forms {
namespace {

std::optional<uint32_t> VariableTestedBy(const SETUP_CONTROL& control, Opcode comparison) {
  if (!comparison) return std::nullopt;
  const SETUP_CONTROL* const question =
      FindQuestion(control.page_id, comparison.As<EFI_IFR_EQ_ID_VAL>().QuestionId);
  if (question == nullptr) return std::nullopt;
  return question->variable_index;
}

std::optional<SpecialCondition> AsSpecial(const SETUP_CONTROL& control, Opcode comparison) {
  const std::optional<uint32_t> index = VariableTestedBy(control, comparison);
  const SETUP_VARIABLE* const variable = index ? GetVariableRecord(*index) : nullptr;
  const SPECIAL_ITEM* const item = variable != nullptr ? FindSpecialItem(variable->guid) : nullptr;
  if (item == nullptr) return std::nullopt;
  return SpecialCondition{item, *index, control.list_entry.value_or(GetComparedValue(comparison))};
}

}  // namespace

std::optional<SpecialCondition> FindSpecialItemCondition(const SETUP_CONTROL& control) {
  if (!control.opcode) return std::nullopt;
  for (const Opcode condition : GetEnclosingConditions(control.condition, control.opcode)) {
    if (auto special = AsSpecial(control, GetLeadingComparison(condition))) return special;
  }
  return std::nullopt;
}

uint16_t GetSpecialItemValue(const SETUP_CONTROL& control) {
  const auto special = FindSpecialItemCondition(control);
  return special ? special->value : kNotSpecial;
}

std::optional<uint32_t> GetConditionVariableIndex(const SETUP_CONTROL& control) {
  return VariableTestedBy(control, GetLeadingComparison(control.condition));
}

bool IsListTemplate(const SETUP_CONTROL& control, SpecialKind kind) {
  for (const Opcode condition : GetEnclosingConditions(control.condition, control.opcode)) {
    // The value is looked at first, since finding the question means a search of the formset.
    const Opcode comparison = GetLeadingComparison(condition);
    if (GetComparedValue(comparison) != kListTemplate) continue;
    const auto special = AsSpecial(control, comparison);
    if (special && special->value == kListTemplate && special->item->kind == kind) return true;
  }
  return false;
}

SETUP_CONTROL MakeListEntry(const SETUP_CONTROL& list_template, uint16_t index) {
  SETUP_CONTROL entry = list_template;
  entry.list_entry = index;
  return entry;
}

}  // namespace forms
