// Lets the expressions of a control reach the questions, stores and strings of its formset.
#pragma once

#include "forms/expression/context.h"
#include "forms/model/control.h"

namespace forms {

class ControlContext final : public ExpressionContext {
 public:
  explicit ControlContext(const SETUP_CONTROL& control) : control_{control} {}

  uint16_t OwnQuestionId() override { return control_.question_id; }
  // A number made of the value's first eight bytes, and 0 for an unknown question. Only a check
  // sees the text of a STRING, and only of its own.
  Result<EXPR_VALUE> ReadQuestionValue(uint16_t question_id) override;
  Result<EXPR_VALUE> ReadQuestionValueIn(const FormsetAddress& formset,
                                         uint16_t question_id) override;
  Result<uint64_t> ReadStore(const StoreField& field) override;
  EFI_STATUS WriteStore(const StoreField& field, uint64_t value) override;
  std::optional<std::u16string> GetText(uint16_t string_id) override;
  Opcode FindRule(uint8_t rule_id) override;

 private:
  const SETUP_CONTROL& control_;
};

}  // namespace forms
