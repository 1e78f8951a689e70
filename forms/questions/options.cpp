#include "forms/questions/options.h"

#include "forms/ifr/question.h"
#include "forms/questions/conditions.h"
#include "platform/hii/strings.h"
#include "resources/strings/common.h"
#include "resources/strings/forms.h"

namespace forms {

OptionList GetOptionList(const SETUP_CONTROL& control) {
  if (control.generated_options) return *control.generated_options;
  if (control.opcode.Code() == Op::kCheckbox) {
    return {EngineHiiHandle(), {{str::Disabled, 0}, {str::Enabled, 1}}};
  }

  OptionList list{.handle = control.handle};
  Opcode condition;  // The outermost one that is open.
  Opcode condition_end;
  for (const Opcode opcode : control.opcode.Scope()) {
    if (opcode == condition_end) condition = {};
    if (!condition && opcode.HasScope() && IsDisplayCondition(opcode.Code())) {
      condition = opcode;
      condition_end = opcode.ScopeEnd();
    }
    if (IsChoice(opcode) &&
        EvaluateConditionFor(control, condition, opcode) != ConditionResult::kSuppressed) {
      list.options.push_back({opcode.As<EFI_IFR_ONE_OF_OPTION>().Option, GetOptionValue(opcode)});
    }
  }
  return list;
}

}  // namespace forms
