#include "forms/ifr/form_parser.h"

#include <optional>
#include <vector>

#include "forms/ifr/question.h"
#include "forms/ifr/question_scope.h"

namespace forms {
namespace {

constexpr struct {
  Op op;
  CONTROL_TYPE type;
} kControlTypes[] = {
    {Op::kSubtitle, CONTROL_TYPE_SUBTITLE}, {Op::kText, CONTROL_TYPE_TEXT},
    {Op::kOneOf, CONTROL_TYPE_ONE_OF},      {Op::kCheckbox, CONTROL_TYPE_CHECKBOX},
    {Op::kNumeric, CONTROL_TYPE_NUMERIC},   {Op::kPassword, CONTROL_TYPE_PASSWORD},
    {Op::kAction, CONTROL_TYPE_ACTION},     {Op::kResetButton, CONTROL_TYPE_RESET_BUTTON},
    {Op::kRef, CONTROL_TYPE_SUBMENU},       {Op::kRule, CONTROL_TYPE_RULE},
    {Op::kDate, CONTROL_TYPE_DATE},         {Op::kTime, CONTROL_TYPE_TIME},
    {Op::kString, CONTROL_TYPE_STRING},     {Op::kOrderedList, CONTROL_TYPE_ORDERED_LIST},
    {Op::kLocked, CONTROL_TYPE_NONE},       {Op::kModalTag, CONTROL_TYPE_NONE},
};

std::optional<CONTROL_TYPE> ControlTypeOf(Op op) {
  for (const auto& row : kControlTypes) {
    if (row.op == op) return row.type;
  }
  return std::nullopt;
}

bool HasValueExpressions(Opcode question) {
  return question.FindInScope(Op::kMap) || question.FindInScope(Op::kRead) ||
         question.FindInScope(Op::kWrite);
}

// The conditions in force inside a scope.
struct Conditions {
  Conditions Inside(Opcode scope) const {
    return {!outermost && IsDisplayCondition(scope.Code()) ? scope : outermost,
            scope.Code() == Op::kSuppressIf ? scope : innermost_suppress_if};
  }

  Opcode outermost;
  Opcode innermost_suppress_if;
};

class FormParser {
 public:
  FormParser(const FormsetContext& formset, SETUP_PAGE& page) : formset_{formset}, page_{page} {}

  void Parse(const FormMap::Form& form) {
    std::vector<Conditions> scopes{Conditions{}.Inside(form.condition)};
    for (Opcode opcode = form.opcode.Next(); !scopes.empty(); opcode = opcode.Next()) {
      const std::optional<CONTROL_TYPE> type = ControlTypeOf(opcode.Code());
      if (type) AddStatement(opcode, *type, scopes.back());
      if (IsCheck(opcode.Code())) AddCheck(opcode, {});

      if (opcode.Code() == Op::kEnd) {
        scopes.pop_back();
      } else if (opcode.HasScope() && type && *type != CONTROL_TYPE_SUBTITLE) {
        // Only a subtitle's scope holds further statements.
        opcode = opcode.ScopeEnd();
      } else if (opcode.HasScope()) {
        scopes.push_back(scopes.back().Inside(opcode));
      }
    }
  }

 private:
  struct CheckOwner {
    uint16_t question_id = 0;
    uint32_t variable_index = 0;
  };

  SETUP_CONTROL& NewControl(CONTROL_TYPE type) {
    SETUP_CONTROL& control = page_.controls.emplace_back();
    control.handle = page_.handle;
    control.type = type;
    control.page_id = page_.page_id;
    control.key_number = static_cast<uint16_t>(page_.controls.size() - 1);
    control.package = formset_.package.SharedBytes();
    return control;
  }

  void AddStatement(Opcode opcode, CONTROL_TYPE type, const Conditions& conditions) {
    SETUP_CONTROL& control = NewControl(type);
    control.opcode = opcode;
    control.condition = conditions.outermost;
    switch (opcode.Code()) {
      case Op::kLocked: control.flags.read_only = true; break;
      case Op::kModalTag: page_.flags.modal = true; break;
      case Op::kRule:
        control.question_id = opcode.As<EFI_IFR_RULE>().RuleId;
        control.condition = {};
        break;
      case Op::kSubtitle: control.prompt = GetTitleToken(opcode); break;
      default:
        FillQuestion(control, conditions);
        AddChecksOf(opcode, {control.question_id, control.variable_index});
    }
  }

  // Also for a TEXT, whose scope can hold the same opcodes.
  void FillQuestion(SETUP_CONTROL& control, const Conditions& conditions) {
    const Opcode opcode = control.opcode;
    const Op op = opcode.Code();
    control.prompt = opcode.As<EFI_IFR_STATEMENT>().Prompt;
    control.help = GetHelpToken(opcode);
    if (IsQuestion(op)) control.question_id = opcode.As<EFI_IFR_QUESTION>().QuestionId;
    if (op == Op::kCheckbox) control.type = GetCheckboxType(opcode);
    if (op == Op::kAction && conditions.outermost.Code() == Op::kSuppressIf &&
        GetSuppressIfValue(conditions.innermost_suppress_if) == kSelfRefreshingAction) {
      control.flags.refresh_period = 1;
    }
    control.flags.value_expressions = page_.flags.standard_form_map && HasValueExpressions(opcode);
    ReadQuestionScope(control);

    if (op == Op::kRef) {
      const auto ref = opcode.As<EFI_IFR_REF4>();
      const std::optional<size_t> form = formset_.form_map.Find(ref.FormId);
      control.destination_page = form ? formset_.page_ids[*form] : kRootPage;
      control.target_question_id = ref.QuestionId;
    } else if (HasQuestionHeader(op)) {
      formset_.stores.ResolveQuestionVariable(control);
    }
  }

  void AddChecksOf(Opcode question, CheckOwner owner) {
    for (const Opcode opcode : question.Scope()) {
      if (IsCheck(opcode.Code())) AddCheck(opcode, owner);
    }
  }

  void AddCheck(Opcode check, CheckOwner owner) {
    SETUP_CONTROL& control = NewControl(
        check.Code() == Op::kNoSubmitIf ? CONTROL_TYPE_NO_SUBMIT : CONTROL_TYPE_INCONSISTENT);
    control.condition = check;
    control.question_id = owner.question_id;
    control.variable_index = owner.variable_index;
  }

  const FormsetContext& formset_;
  SETUP_PAGE& page_;
};

}  // namespace

void ParseFormControls(const FormMap::Form& form, const FormsetContext& formset, SETUP_PAGE& page) {
  FormParser{formset, page}.Parse(form);
}

}  // namespace forms
