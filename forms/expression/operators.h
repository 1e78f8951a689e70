// The operators of IFR expressions: what each takes from the stack, and what it makes of that.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "forms/expression/context.h"
#include "forms/expression/value.h"
#include "forms/ifr/opcode.h"
#include "platform/base/result.h"

namespace forms {

// One use of an operator.
struct Operation {
  Opcode opcode;
  std::span<const EXPR_VALUE> operands;  // In the order in which they were pushed.
  ExpressionContext& context;
};

enum class OperandKind : uint8_t {
  kNone,
  kAny,
  kBoolean,
  kInteger,
  kId,      // An integer that fits 16 bits.
  kScalar,  // An integer, a boolean, a time or a date.
  kText,    // A string; one without a text gives EFI_NOT_FOUND.
};

struct Operator {
  size_t OperandCount() const;
  // Checks the operands' kinds, so that `compute` can rely on them.
  Result<EXPR_VALUE> Apply(const Operation& operation) const;

  Op op;
  Result<EXPR_VALUE> (*compute)(const Operation&);
  std::array<OperandKind, 3> operands{};
  EFI_STATUS wrong_kind = EFI_INVALID_PARAMETER;
};

// Null for an opcode that is no operator.
const Operator* FindOperator(Op op);

}  // namespace forms
