#include "forms/questions/conditions.h"

#include "forms/expression/evaluator.h"
#include "forms/host.h"
#include "forms/model/setup_model.h"
#include "forms/questions/control_context.h"
#include "forms/questions/control_value.h"
#include "platform/hii/strings.h"
#include "resources/strings/forms.h"

namespace forms {
namespace {

Result<EXPR_VALUE> Evaluate(const SETUP_CONTROL& control, Opcode owner) {
  ControlContext context{control};
  return EvaluateExpression(owner, context);
}

bool IsTrue(const SETUP_CONTROL& control, Opcode condition) {
  const auto value = Evaluate(control, condition);
  return value && value->IsTrue();
}

// READ gives the question its value; the others are run for the SETs in them.
void RunValueExpressions(const SETUP_CONTROL& control) {
  for (const Opcode opcode : control.opcode.Scope()) {
    if (opcode.Code() == Op::kRead) {
      const auto value = Evaluate(control, opcode);
      if (value && value->IsScalar()) WriteControlValue(control, BytesOf(value->number));
    } else if (opcode.Code() == Op::kWrite) {
      static_cast<void>(Evaluate(control, opcode));
    } else if (opcode.Code() == Op::kDefault && opcode.Next().Code() == Op::kValue) {
      static_cast<void>(Evaluate(control, opcode.Next()));
    }
  }
}

ConditionResult ResultOfAccessMode(AccessMode mode) {
  if (mode == AccessMode::kAlwaysShown || !GetHost().HasUserAccessOnly()) {
    return ConditionResult::kShown;
  }
  return mode == AccessMode::kGreyForUser ? ConditionResult::kGreyed : ConditionResult::kSuppressed;
}

}  // namespace

ConditionResult EvaluateControlCondition(const SETUP_CONTROL& control) {
  if (control.flags.value_expressions) RunValueExpressions(control);
  if (control.flags.access != AccessMode::kByConditions) {
    return ResultOfAccessMode(control.flags.access);
  }
  return EvaluateConditionFor(control, control.condition, control.opcode);
}

ConditionResult EvaluateConditionFor(const SETUP_CONTROL& control, Opcode condition,
                                     Opcode opcode) {
  if (IsCheck(condition.Code())) {
    if (!IsTrue(control, condition)) return ConditionResult::kShown;
    return condition.Code() == Op::kNoSubmitIf ? ConditionResult::kNoSubmit
                                               : ConditionResult::kInconsistent;
  }
  ConditionResult result = ConditionResult::kShown;
  for (const Opcode enclosing : GetEnclosingConditions(condition, opcode)) {
    if (!IsDisplayCondition(enclosing.Code()) || !IsTrue(control, enclosing)) continue;
    if (enclosing.Code() != Op::kGrayOutIf) return ConditionResult::kSuppressed;
    result = ConditionResult::kGreyed;
  }
  return result;
}

bool CheckNoSubmit() {
  for (const SETUP_PAGE& page : PageList()) {
    if (!page.IsBound()) continue;
    for (const SETUP_CONTROL& control : page.controls) {
      if (control.type != CONTROL_TYPE_NO_SUBMIT ||
          EvaluateControlCondition(control) != ConditionResult::kNoSubmit) {
        continue;
      }
      const uint16_t error = control.condition.As<EFI_IFR_CHECK>().Error;
      GetHost().ShowMessageBox(GetLocalizedString(str::SubmitError),
                               GetLocalizedString(control.handle, error));
      return true;
    }
  }
  return false;
}

}  // namespace forms
