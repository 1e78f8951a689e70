#include "forms/expression/operators.h"

#include <algorithm>

#include "forms/expression/text_operators.h"
#include "forms/ifr/question.h"

namespace forms {
namespace {

using enum OperandKind;

// The UEFI revision whose IFR this browser reads.
constexpr uint64_t kIfrVersion = 0x0231;

template <ValueType kType, uint64_t kValue>
Result<EXPR_VALUE> Constant(const Operation& /*operation*/) {
  return EXPR_VALUE::Number(kValue, kType);
}

template <ValueType kType>
Result<EXPR_VALUE> Literal(const Operation& operation) {
  const ByteSpan bytes = operation.opcode.Tail<EFI_IFR_OP_HEADER>();
  const size_t width = std::min(bytes.size(), GetTypeWidth(kType));
  return EXPR_VALUE::Number(FromBytes<uint64_t>(bytes.first(width)), kType);
}

Result<EXPR_VALUE> Equals(const Result<EXPR_VALUE>& a, const Result<EXPR_VALUE>& b) {
  if (!a) return a;
  if (!b) return b;
  const std::optional<int> order = CompareValues(*a, *b);
  if (!order) return EFI_INVALID_PARAMETER;
  return EXPR_VALUE::Boolean(*order == 0);
}

Result<EXPR_VALUE> EqIdVal(const Operation& operation) {
  const auto fields = operation.opcode.As<EFI_IFR_EQ_ID_VAL>();
  return Equals(operation.context.ReadQuestionValue(fields.QuestionId),
                EXPR_VALUE::Number(fields.Value));
}

Result<EXPR_VALUE> EqIdId(const Operation& operation) {
  const auto fields = operation.opcode.As<EFI_IFR_EQ_ID_ID>();
  return Equals(operation.context.ReadQuestionValue(fields.QuestionId1),
                operation.context.ReadQuestionValue(fields.QuestionId2));
}

Result<EXPR_VALUE> EqIdValList(const Operation& operation) {
  const auto fields = operation.opcode.As<EFI_IFR_EQ_ID_VAL_LIST>();
  auto value = operation.context.ReadQuestionValue(fields.QuestionId);
  if (!value) return value;
  const auto list = ElementsFromBytes<uint16_t>(operation.opcode.Tail<EFI_IFR_EQ_ID_VAL_LIST>());
  const auto end = list.begin() + std::min<size_t>(list.size(), fields.ListLength);
  const auto wanted = static_cast<uint16_t>(value->number);
  return EXPR_VALUE::Boolean(std::find(list.begin(), end, wanted) != end);
}

uint16_t IdOperand(const Operation& operation) {
  return static_cast<uint16_t>(operation.operands[0].number);
}

Result<EXPR_VALUE> This(const Operation& operation) {
  return operation.context.ReadQuestionValue(operation.context.OwnQuestionId());
}

Result<EXPR_VALUE> QuestionRef1(const Operation& operation) {
  return operation.context.ReadQuestionValue(
      operation.opcode.As<EFI_IFR_QUESTION_REF1>().QuestionId);
}

Result<EXPR_VALUE> QuestionRef2(const Operation& operation) {
  return operation.context.ReadQuestionValue(IdOperand(operation));
}

Result<EXPR_VALUE> QuestionRef3(const Operation& operation) {
  const auto fields = operation.opcode.As<EFI_IFR_QUESTION_REF3>();
  return operation.context.ReadQuestionValueIn({fields.Guid, fields.DevicePath},
                                               IdOperand(operation));
}

Result<EXPR_VALUE> StringRef1(const Operation& operation) {
  const uint16_t string_id = operation.opcode.As<EFI_IFR_STRING_REF1>().StringId;
  return EXPR_VALUE::Text(operation.context.GetText(string_id));
}

Result<EXPR_VALUE> StringRef2(const Operation& operation) {
  return EXPR_VALUE::Text(operation.context.GetText(IdOperand(operation)).value_or(u""));
}

StoreField FieldOf(const EFI_IFR_STORE_ACCESS& access) {
  return {access.VarStoreId, access.VarStoreInfo, GetTypeWidth(access.VarStoreType)};
}

Result<EXPR_VALUE> Get(const Operation& operation) {
  const auto access = operation.opcode.As<EFI_IFR_STORE_ACCESS>();
  if (access.VarStoreType > ValueType::kDate) return EFI_UNSUPPORTED;
  const auto number = operation.context.ReadStore(FieldOf(access));
  if (!number) return number.Status();
  return EXPR_VALUE::Number(*number, access.VarStoreType);
}

Result<EXPR_VALUE> Set(const Operation& operation) {
  const auto access = operation.opcode.As<EFI_IFR_STORE_ACCESS>();
  if (access.VarStoreType > ValueType::kDate) return EFI_UNSUPPORTED;
  const EXPR_VALUE& value = operation.operands[0];
  if (value.IsScalar()) {
    const EFI_STATUS status = operation.context.WriteStore(FieldOf(access), value.number);
    if (Failed(status)) return status;
  }
  return value;
}

Result<EXPR_VALUE> Logic(const Operation& operation) {
  const bool a = operation.operands[0].IsTrue();
  if (operation.opcode.Code() == Op::kNot) return EXPR_VALUE::Boolean(!a);
  const bool b = operation.operands[1].IsTrue();
  return EXPR_VALUE::Boolean(operation.opcode.Code() == Op::kAnd ? a && b : a || b);
}

Result<EXPR_VALUE> Conditional(const Operation& operation) {
  return operation.operands[operation.operands[0].IsTrue() ? 2 : 1];
}

Result<EXPR_VALUE> Compare(const Operation& operation) {
  const EXPR_VALUE& b = operation.operands[1];
  const std::optional<int> order = CompareValues(operation.operands[0], b);
  if (!order || b.type == ValueType::kTime || b.type == ValueType::kDate) {
    return EFI_INVALID_PARAMETER;
  }
  switch (operation.opcode.Code()) {
    case Op::kEqual: return EXPR_VALUE::Boolean(*order == 0);
    case Op::kNotEqual: return EXPR_VALUE::Boolean(*order != 0);
    case Op::kGreaterThan: return EXPR_VALUE::Boolean(*order > 0);
    case Op::kGreaterEqual: return EXPR_VALUE::Boolean(*order >= 0);
    case Op::kLessThan: return EXPR_VALUE::Boolean(*order < 0);
    default: return EXPR_VALUE::Boolean(*order <= 0);
  }
}

Result<EXPR_VALUE> BitwiseNot(const Operation& operation) {
  return EXPR_VALUE::Number(~operation.operands[0].number);
}

Result<EXPR_VALUE> Arithmetic(const Operation& operation) {
  constexpr uint64_t kBits = 64;
  const uint64_t a = operation.operands[0].number;
  const uint64_t b = operation.operands[1].number;
  // Only the low half of a multiplier or a divisor counts.
  const auto factor = static_cast<uint32_t>(b);
  switch (operation.opcode.Code()) {
    case Op::kBitwiseAnd: return EXPR_VALUE::Number(a & b);
    case Op::kBitwiseOr: return EXPR_VALUE::Number(a | b);
    case Op::kShiftLeft: return EXPR_VALUE::Number(a << (b % kBits));
    case Op::kShiftRight: return EXPR_VALUE::Number(a >> (b % kBits));
    case Op::kAdd: return EXPR_VALUE::Number(a + b);
    case Op::kSubtract: return EXPR_VALUE::Number(a - b);
    case Op::kMultiply: return EXPR_VALUE::Number(a * factor);
    default:
      if (factor == 0) return EFI_INVALID_PARAMETER;
      return EXPR_VALUE::Number(operation.opcode.Code() == Op::kDivide ? a / factor : a % factor);
  }
}

constexpr Operator kOperators[] = {
    {Op::kEqIdVal, EqIdVal},
    {Op::kEqIdId, EqIdId},
    {Op::kEqIdValList, EqIdValList},
    {Op::kThis, This},
    {Op::kQuestionRef1, QuestionRef1},
    {Op::kQuestionRef2, QuestionRef2, {kId}, EFI_NOT_FOUND},
    {Op::kQuestionRef3, QuestionRef3, {kId}, EFI_NOT_FOUND},
    {Op::kStringRef1, StringRef1},
    {Op::kStringRef2, StringRef2, {kId}, EFI_NOT_FOUND},
    {Op::kGet, Get},
    {Op::kSet, Set, {kAny}},

    {Op::kTrue, Constant<ValueType::kBoolean, 1>},
    {Op::kFalse, Constant<ValueType::kBoolean, 0>},
    {Op::kZero, Constant<ValueType::kUint8, 0>},
    {Op::kOne, Constant<ValueType::kUint8, 1>},
    {Op::kOnes, Constant<ValueType::kUint64, UINT64_MAX>},
    {Op::kUndefined, Constant<ValueType::kUndefined, 0>},
    {Op::kVersion, Constant<ValueType::kUint16, kIfrVersion>},
    {Op::kUint8, Literal<ValueType::kUint8>},
    {Op::kUint16, Literal<ValueType::kUint16>},
    {Op::kUint32, Literal<ValueType::kUint32>},
    {Op::kUint64, Literal<ValueType::kUint64>},

    {Op::kAnd, Logic, {kBoolean, kBoolean}},
    {Op::kOr, Logic, {kBoolean, kBoolean}},
    {Op::kNot, Logic, {kBoolean}},
    {Op::kConditional, Conditional, {kBoolean, kAny, kAny}},
    {Op::kEqual, Compare, {kAny, kAny}},
    {Op::kNotEqual, Compare, {kAny, kAny}},
    {Op::kGreaterThan, Compare, {kAny, kAny}},
    {Op::kGreaterEqual, Compare, {kAny, kAny}},
    {Op::kLessThan, Compare, {kAny, kAny}},
    {Op::kLessEqual, Compare, {kAny, kAny}},

    {Op::kBitwiseNot, BitwiseNot, {kScalar}},
    {Op::kBitwiseAnd, Arithmetic, {kScalar, kScalar}},
    {Op::kBitwiseOr, Arithmetic, {kScalar, kScalar}},
    {Op::kShiftLeft, Arithmetic, {kScalar, kScalar}},
    {Op::kShiftRight, Arithmetic, {kScalar, kScalar}},
    {Op::kAdd, Arithmetic, {kScalar, kScalar}},
    {Op::kSubtract, Arithmetic, {kScalar, kScalar}},
    {Op::kMultiply, Arithmetic, {kScalar, kScalar}},
    {Op::kDivide, Arithmetic, {kScalar, kScalar}},
    {Op::kModulo, Arithmetic, {kScalar, kScalar}},

    {Op::kToBoolean, ExprToBoolean, {kAny}},
    {Op::kToUint, ExprToUint, {kAny}},
    {Op::kToString, ExprToString, {kAny}},
    {Op::kLength, ExprLength, {kAny}},
    {Op::kToLower, ExprChangeCase, {kText}, EFI_UNSUPPORTED},
    {Op::kToUpper, ExprChangeCase, {kText}, EFI_UNSUPPORTED},
    {Op::kCatenate, ExprCatenate, {kText, kText}, EFI_UNSUPPORTED},
    {Op::kMatch, ExprMatch, {kText, kText}, EFI_UNSUPPORTED},
    {Op::kFind, ExprFind, {kText, kText, kInteger}, EFI_UNSUPPORTED},
    {Op::kMid, ExprMid, {kText, kInteger, kInteger}, EFI_UNSUPPORTED},
    {Op::kToken, ExprToken, {kText, kText, kInteger}, EFI_UNSUPPORTED},
    {Op::kSpan, ExprSpan, {kText, kText, kInteger}, EFI_UNSUPPORTED},
};

bool IsOfKind(const EXPR_VALUE& value, OperandKind kind) {
  switch (kind) {
    case kBoolean: return value.type == ValueType::kBoolean;
    case kInteger: return value.IsInteger();
    case kId: return value.IsInteger() && value.number <= UINT16_MAX;
    case kScalar: return value.IsScalar();
    case kText: return value.IsString();
    default: return true;
  }
}

}  // namespace

size_t Operator::OperandCount() const {
  return std::find(operands.begin(), operands.end(), kNone) - operands.begin();
}

Result<EXPR_VALUE> Operator::Apply(const Operation& operation) const {
  for (size_t i = 0; i < operation.operands.size(); ++i) {
    const EXPR_VALUE& value = operation.operands[i];
    if (!IsOfKind(value, operands[i])) return wrong_kind;
    if (operands[i] == kText && !value.text) return EFI_NOT_FOUND;
  }
  return compute(operation);
}

const Operator* FindOperator(Op op) {
  for (const Operator& candidate : kOperators) {
    if (candidate.op == op) return &candidate;
  }
  return nullptr;
}

}  // namespace forms
