#include "forms/questions/control_context.h"

#include "forms/model/setup_model.h"
#include "forms/questions/control_value.h"
#include "forms/questions/lookup.h"
#include "forms/values/value_fields.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"

namespace forms {
namespace {

Result<EXPR_VALUE> ReadNumberOf(uint16_t page_id, uint16_t question_id) {
  const SETUP_PAGE* const page = GetPageByIndex(page_id);
  if (page == nullptr || !page->IsBound()) return EFI_NOT_FOUND;
  const SETUP_CONTROL* const question = FindQuestion(page_id, question_id);
  if (question == nullptr) return EXPR_VALUE::Number(0);
  return EXPR_VALUE::Number(FromBytes<uint64_t>(ReadControlValue(*question).ValueOr({})));
}

}  // namespace

Result<EXPR_VALUE> ControlContext::ReadQuestionValue(uint16_t question_id) {
  if (IsCheck(control_.condition.Code()) && question_id == control_.question_id) {
    const SETUP_CONTROL* const question = FindQuestion(control_.page_id, question_id);
    if (question != nullptr && question->type == CONTROL_TYPE_STRING) {
      std::u16string text = Ucs2FromBytes(ReadControlValue(*question).ValueOr({}));
      // A field that nobody has filled in yet fails no check.
      if (text.empty()) return EFI_NOT_STARTED;
      return EXPR_VALUE::Text(std::move(text));
    }
  }
  return ReadNumberOf(control_.page_id, question_id);
}

Result<EXPR_VALUE> ControlContext::ReadQuestionValueIn(const FormsetAddress& formset,
                                                       uint16_t question_id) {
  const bool has_guid = formset.guid != EFI_GUID{};
  if (const SETUP_PAGE* const page = has_guid ? FindPageByFormsetGuid(formset.guid) : nullptr) {
    return ReadNumberOf(page->page_id, question_id);
  }
  if (formset.device_path_string != 0) {
    const auto path = GetText(formset.device_path_string);
    if (!path) return EFI_INVALID_PARAMETER;
    const auto pages = FindPagesByDevicePath(*path);
    if (pages.size() > 1) return EFI_INVALID_PARAMETER;
    if (pages.size() == 1) return ReadNumberOf(pages.front()->page_id, question_id);
  }
  return ReadQuestionValue(question_id);
}

Result<uint64_t> ControlContext::ReadStore(const StoreField& field) {
  const auto index = FindVariableByStore(field.store_id, control_.handle);
  if (!index) return EFI_NOT_FOUND;
  return GetValueNumber(*index, field.offset, field.width);
}

EFI_STATUS ControlContext::WriteStore(const StoreField& field, uint64_t value) {
  const auto index = FindVariableByStore(field.store_id, control_.handle);
  if (!index) return EFI_NOT_FOUND;
  if (field.offset + field.width > VariableList()[*index].size) return EFI_INVALID_PARAMETER;
  return SetValueNumber(*index, field.offset, field.width, value);
}

std::optional<std::u16string> ControlContext::GetText(uint16_t string_id) {
  auto text = FindLocalizedString(control_.handle, string_id);
  return text ? std::optional{std::move(*text)} : std::nullopt;
}

Opcode ControlContext::FindRule(uint8_t rule_id) {
  const SETUP_PAGE* const page = GetPageByIndex(control_.page_id);
  if (page == nullptr) return {};
  for (const SETUP_CONTROL& control : page->controls) {
    if (control.type == CONTROL_TYPE_RULE && control.question_id == rule_id) return control.opcode;
  }
  return {};
}

}  // namespace forms
