// The operators of IFR expressions that work on texts or convert between types. The table in
// operators.cpp says which operands each may rely on.
#pragma once

#include "forms/expression/operators.h"

namespace forms {

Result<EXPR_VALUE> ExprToBoolean(const Operation& operation);
Result<EXPR_VALUE> ExprToUint(const Operation& operation);
Result<EXPR_VALUE> ExprToString(const Operation& operation);
Result<EXPR_VALUE> ExprLength(const Operation& operation);
Result<EXPR_VALUE> ExprChangeCase(const Operation& operation);
Result<EXPR_VALUE> ExprCatenate(const Operation& operation);
// Pattern, text.
Result<EXPR_VALUE> ExprMatch(const Operation& operation);
// Text, text to find, start.
Result<EXPR_VALUE> ExprFind(const Operation& operation);
// Text, position, length.
Result<EXPR_VALUE> ExprMid(const Operation& operation);
// Text, delimiter, token number.
Result<EXPR_VALUE> ExprToken(const Operation& operation);
// Text, pairs of characters that bound ranges, start.
Result<EXPR_VALUE> ExprSpan(const Operation& operation);

}  // namespace forms
