// The stack machine that evaluates IFR expressions.
#pragma once

#include "forms/expression/context.h"
#include "forms/expression/value.h"
#include "forms/ifr/opcode.h"
#include "platform/base/result.h"

namespace forms {

// Evaluates the expression that follows `owner` (a condition, RULE, VALUE, READ or WRITE) up to
// the first opcode that is no operator.
//
// Too few operands give EFI_ACCESS_DENIED, and values left over EFI_INVALID_PARAMETER. Time and
// memory are bounded: an expression that needs more gives EFI_OUT_OF_RESOURCES.
Result<EXPR_VALUE> EvaluateExpression(Opcode owner, ExpressionContext& context);

}  // namespace forms
