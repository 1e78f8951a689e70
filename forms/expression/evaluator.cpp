#include "forms/expression/evaluator.h"

#include <vector>

#include "forms/expression/operators.h"

namespace forms {
namespace {

// Rules may refer to themselves, and a text can double at every step.
constexpr int kMaxNesting = 8;
constexpr size_t kMaxSteps = 0x4000;
constexpr size_t kMaxStackDepth = 512;
constexpr size_t kMaxTextLength = 4096;

using ValueStack = std::vector<EXPR_VALUE>;

// The operators that work on the stack or on other opcodes, rather than on operands alone.
bool IsStructural(Op op) { return op == Op::kDup || op == Op::kMap || op == Op::kRuleRef; }

class Evaluator {
 public:
  explicit Evaluator(ExpressionContext& context) : context_{context} {}

  // Runs from `first` up to `stop`, or up to the first opcode that is no operator.
  Result<EXPR_VALUE> Run(Opcode first, Opcode stop, int nesting) {
    if (nesting > kMaxNesting) return EFI_OUT_OF_RESOURCES;
    ValueStack stack;
    for (Opcode opcode = first; opcode != stop;) {
      const Operator* const plain = FindOperator(opcode.Code());
      if (plain == nullptr && !IsStructural(opcode.Code())) break;
      if (++steps_ > kMaxSteps || stack.size() >= kMaxStackDepth) return EFI_OUT_OF_RESOURCES;

      auto value =
          plain != nullptr ? Apply(*plain, opcode, stack) : ApplyStructural(opcode, stack, nesting);
      if (!value) return value;
      if (value->text && value->text->size() > kMaxTextLength) return EFI_OUT_OF_RESOURCES;
      stack.push_back(std::move(*value));
      opcode = opcode.Code() == Op::kMap ? opcode.NextSibling() : opcode.Next();
    }
    if (stack.empty()) return EFI_ACCESS_DENIED;
    if (stack.size() > 1) return EFI_INVALID_PARAMETER;
    return std::move(stack.back());
  }

 private:
  Result<EXPR_VALUE> Apply(const Operator& op, Opcode opcode, ValueStack& stack) {
    const size_t count = op.OperandCount();
    if (stack.size() < count) return EFI_ACCESS_DENIED;
    auto value = op.Apply({opcode, std::span{stack}.last(count), context_});
    stack.resize(stack.size() - count);
    return value;
  }

  Result<EXPR_VALUE> ApplyStructural(Opcode opcode, ValueStack& stack, int nesting) {
    if (opcode.Code() == Op::kRuleRef) {
      const Opcode rule = context_.FindRule(opcode.As<EFI_IFR_RULE>().RuleId);
      if (!rule) return EFI_NOT_FOUND;
      return Run(rule.Next(), {}, nesting + 1);
    }
    if (stack.empty()) return EFI_ACCESS_DENIED;
    EXPR_VALUE top = stack.back();
    if (opcode.Code() == Op::kDup) return top;
    stack.pop_back();
    return Map(opcode, top, nesting + 1);
  }

  // The scope of a MAP holds pairs of expressions: a key, and the result for that key.
  Result<EXPR_VALUE> Map(Opcode map, const EXPR_VALUE& input, int nesting) {
    if (!map.HasScope()) return EFI_INVALID_PARAMETER;
    for (Opcode key = map.Next(); key.Code() != Op::kEnd;) {
      const Opcode result = key.NextSibling();
      const Opcode next_key = result.NextSibling();
      auto key_value = Run(key, result, nesting);
      if (!key_value) return key_value;
      if (CompareValues(input, *key_value) == 0) return Run(result, next_key, nesting);
      key = next_key;
    }
    return EXPR_VALUE{};
  }

  ExpressionContext& context_;
  size_t steps_ = 0;
};

}  // namespace

Result<EXPR_VALUE> EvaluateExpression(Opcode owner, ExpressionContext& context) {
  return Evaluator{context}.Run(owner.Next(), {}, 0);
}

}  // namespace forms
