// Evaluates the input as a condition with its expression, which is also the only rule.

#include "forms/expression/evaluator.h"
#include "tests/fake/machine.h"
#include "tests/support/fake_expression_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fake::Machine machine;
  FakeExpressionContext context;
  context.texts = {{1, u""}, {2, u"a,b,c"}, {3, u","}, {4, u"0x1F"}, {5, u"AZaz"}, {6, u"true"}};
  context.rule = forms::Opcode::At({data, size});
  static_cast<void>(forms::EvaluateExpression(context.rule, context));
  return 0;
}
