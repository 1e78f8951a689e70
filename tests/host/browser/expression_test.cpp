/*
 * Builds small programs of form opcodes, evaluates them with forms::EvaluateExpression, and
 * compares status, type, number and text with a table of expected results. The programs work on a
 * stack: operands are pushed left to right and an operator takes the latest ones. The fixture's
 * context_ supplies texts, questions and a rule, so a test registers what its cases refer to
 * before Check walks the table. Cases in one table share that context.
 */
#include <gtest/gtest.h>

#include "forms/expression/evaluator.h"
#include "tests/fake/machine.h"
#include "tests/support/fake_expression_context.h"
#include "tests/support/ifr_builder.h"
#include "tests/support/printers.h"

namespace {

using namespace ifr;
using forms::EXPR_VALUE;

// As a signed number this is -1, so it serves both as the largest unsigned value and as the result
// of wrapping below zero.
constexpr uint64_t kOnes = UINT64_MAX;

EXPR_VALUE U64(uint64_t number) { return EXPR_VALUE::Number(number); }
EXPR_VALUE Bool(bool value) { return EXPR_VALUE::Boolean(value); }
EXPR_VALUE Str(const char16_t* text) { return EXPR_VALUE::Text(text); }

// The items alternate between a key and the value it yields; each must be one expression, with its
// own scope if it takes several opcodes.
Bytes Map(const Items& pairs) { return Scope(Op::kMap, {}, pairs); }

class ExpressionTest : public testing::Test {
 protected:
  // The expected side holds either a value or a bare status, so failing and succeeding programs
  // share one table.
  struct Case {
    Items code;
    Result<EXPR_VALUE> expected;
  };

  // Registers the text under the next id and returns the opcode that pushes it. The id is the
  // number of texts plus one, which stays unique as long as entries are only added this way.
  Bytes Text(const char16_t* text) {
    const auto id = static_cast<uint16_t>(context_.texts.size() + 1);
    context_.texts[id] = text;
    return StringRef(id);
  }

  // The condition is followed by a checkbox inside the same SuppressIf, so evaluation must stop
  // where the expression ends. An empty program puts the checkbox first.
  void Check(const std::vector<Case>& cases) {
    for (size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "case " << i);
      const Bytes code = SuppressIf(Join(cases[i].code), {Checkbox({})});
      const auto actual = forms::EvaluateExpression(forms::Opcode::At(code), context_);
      EXPECT_EQ(actual.Status(), cases[i].expected.Status());
      // A failure turns into a default value on both sides, so when both fail the field
      // comparisons agree and the status alone decides.
      const EXPR_VALUE value = actual.ValueOr({});
      const EXPR_VALUE expected = cases[i].expected.ValueOr({});
      EXPECT_EQ(value.type, expected.type);
      EXPECT_EQ(value.number, expected.number);
      EXPECT_EQ(value.text, expected.text);
    }
  }

  // Declared before context_, so it is constructed first and destroyed last.
  fake::Machine machine_;
  FakeExpressionContext context_;
};

TEST_F(ExpressionTest, NumbersAndLogic) {
  // The first argument is pushed first and becomes the left operand: binary(7, 9, kSubtract) is 7
  // - 9.
  const auto binary = [](uint64_t a, uint64_t b, Op op) {
    return Items{Number(a), Number(b), Code(op)};
  };
  // Multiply and divide use only the low 32 bits of the second operand: 0x100000002 divides as 2,
  // and 0x100000000 is a division by zero. Shift counts wrap at 64, so 65 shifts by 1. Comparison
  // is signed, which makes kOnes less than 0. kConditional yields the last value pushed when the
  // condition is true, hence 2 for true and 1 for false.
  Check({
      {binary(7, 9, Op::kSubtract), U64(kOnes - 1)},
      {binary(kOnes, 2, Op::kAdd), U64(1)},
      {binary(6, 0x100000007, Op::kMultiply), U64(42)},
      {binary(9, 0x100000002, Op::kDivide), U64(4)},
      {binary(9, 4, Op::kModulo), U64(1)},
      {binary(9, 0x100000000, Op::kDivide), EFI_INVALID_PARAMETER},
      {binary(1, 65, Op::kShiftLeft), U64(2)},
      {binary(kOnes, 60, Op::kShiftRight), U64(15)},
      {binary(12, 10, Op::kBitwiseAnd), U64(8)},
      {binary(12, 10, Op::kBitwiseOr), U64(14)},
      {binary(kOnes, 0, Op::kLessThan), Bool(true)},
      {binary(3, 3, Op::kGreaterThan), Bool(false)},
      {binary(3, 3, Op::kGreaterEqual), Bool(true)},
      {binary(4, 3, Op::kLessEqual), Bool(false)},
      {binary(4, 3, Op::kNotEqual), Bool(true)},
      {binary(1, 1, Op::kAnd), EFI_INVALID_PARAMETER},
      {{Code(Op::kOne), Code(Op::kUint16, {1, 0}), Code(Op::kEqual)}, Bool(true)},
      {{Code(Op::kOnes), Code(Op::kBitwiseNot)}, U64(0)},
      {{Code(Op::kVersion), Code(Op::kDup), Code(Op::kAdd)}, U64(0x462)},
      {{Boolean(true), Boolean(false), Code(Op::kAnd), Code(Op::kNot)}, Bool(true)},
      {{Boolean(false), Boolean(true), Code(Op::kOr)}, Bool(true)},
      {{Boolean(true), Number(1), Number(2), Code(Op::kConditional)}, U64(2)},
      {{Boolean(false), Number(1), Number(2), Code(Op::kConditional)}, U64(1)},
      {{Code(Op::kUndefined), Number(0), Code(Op::kEqual)}, EFI_INVALID_PARAMETER},
  });
}

TEST_F(ExpressionTest, Texts) {
  // No text has this id. The outcome depends on the operator: kLength and kCatenate fail with
  // different statuses, while kStringRef2 given the same id yields an empty text of length 0.
  const Bytes missing = StringRef(999);
  // Positions count from zero. kFind from 2 in "ABAB" meets "B" at 3 when case is ignored, and
  // returns kOnes when it is not. kSpan reads "AZaz" as the ranges A-Z and a-z: with 1 it stops at
  // the first character outside them, index 2, and with 0 at the first one inside, index 3. A
  // number that needs 65 bits is an error, but a text that is no boolean gives an undefined value
  // with success.
  Check({
      {{Text(u"12"), Code(Op::kToUint)}, U64(12)},
      {{Text(u"x0x1f"), Code(Op::kToUint)}, U64(31)},
      {{Text(u"0x10000000000000000"), Code(Op::kToUint)}, EFI_BUFFER_TOO_SMALL},
      {{Number(255), Code(Op::kToString, {3})}, Str(u"FF")},
      {{Number(255), Code(Op::kToString, {2})}, Str(u"ff")},
      {{Number(kOnes), Code(Op::kToString, {0})}, Str(u"-1")},
      {{Boolean(true), Code(Op::kToString, {0})}, Str(u"True")},
      {{Text(u"false"), Code(Op::kToBoolean)}, Bool(false)},
      {{Text(u"TRUE"), Code(Op::kToBoolean)}, EXPR_VALUE{}},
      {{Text(u"aB"), Code(Op::kToUpper), Text(u"cD"), Code(Op::kToLower), Code(Op::kCatenate)},
       Str(u"ABcd")},
      {{Text(u"abc"), Text(u"abd"), Code(Op::kLessThan)}, Bool(true)},
      {{Text(u"a*z"), Text(u"abcz"), Code(Op::kMatch)}, Bool(true)},
      {{Text(u"ABCDEF"), Number(2), Number(10), Code(Op::kMid)}, Str(u"CDEF")},
      {{Text(u"ABCDEF"), Number(7), Number(1), Code(Op::kMid)}, Str(u"")},
      {{Text(u"ABAB"), Text(u"b"), Number(2), Code(Op::kFind, {1})}, U64(3)},
      {{Text(u"ABAB"), Text(u"b"), Number(0), Code(Op::kFind, {0})}, U64(kOnes)},
      {{Text(u"a,b,c"), Text(u","), Number(1), Code(Op::kToken)}, Str(u"b")},
      {{Text(u"a,b,c"), Text(u","), Number(3), Code(Op::kToken)}, Str(u"")},
      {{Text(u"AB1c"), Text(u"AZaz"), Number(0), Code(Op::kSpan, {1})}, U64(2)},
      {{Text(u"AB1c"), Text(u"AZaz"), Number(2), Code(Op::kSpan, {0})}, U64(3)},
      {{Number(999), Code(Op::kStringRef2), Code(Op::kLength)}, U64(0)},
      {{missing, Code(Op::kLength)}, EFI_INVALID_PARAMETER},
      {{missing, missing, Code(Op::kCatenate)}, EFI_NOT_FOUND},
      {{Number(1), Code(Op::kToUpper)}, EFI_UNSUPPORTED},
  });
}

TEST_F(ExpressionTest, QuestionsStoresRulesAndMaps) {
  // The rule yields 41, so adding it to 1 gives 42. It is the only rule, which is why a reference
  // to rule 2 is not found.
  const Bytes rule = Scope(Op::kRule, {1}, {Number(40), Number(1), Code(Op::kAdd)});
  context_.rule = forms::Opcode::At(rule);
  const Bytes field = Fields(uint16_t{1}, uint16_t{0}, ValueType::kUint64);
  // The scope opened by the first kOne holds the rest of the sum, so the map sees 1 + 1 as a
  // single key that matches 2.
  const Bytes scoped_sum = Scope(Op::kOne, {}, {Code(Op::kOne), Code(Op::kAdd)});
  // The list opcodes hold a question id, a count and then the values, each as two little-endian
  // bytes. A count of 99 with one value present must end with the opcode and give false. Question
  // number 0x10005 must not be cut down to 5, and a map without a matching key yields an undefined
  // value, not an error.
  Check({
      {{EqIdVal(4, 8)}, Bool(true)},
      {{Code(Op::kEqIdId, {4, 0, 5, 0})}, Bool(false)},
      {{Code(Op::kEqIdValList, {4, 0, 2, 0, 3, 0, 8, 0})}, Bool(true)},
      {{Code(Op::kEqIdValList, {4, 0, 99, 0, 3, 0})}, Bool(false)},
      {{Code(Op::kThis)}, U64(42)},
      {{Number(5), Code(Op::kQuestionRef2)}, U64(10)},
      {{Number(0x10005), Code(Op::kQuestionRef2)}, EFI_NOT_FOUND},
      {{Number(5), Code(Op::kQuestionRef3)}, U64(15)},
      {{Number(6), Code(Op::kSet, field), Code(Op::kGet, field), Code(Op::kAdd)}, U64(12)},
      {{Number(1), Code(Op::kRuleRef, {1}), Code(Op::kAdd)}, U64(42)},
      {{Code(Op::kRuleRef, {2})}, EFI_NOT_FOUND},
      {{Number(2), Map({Number(1), Number(10), scoped_sum, Number(20)}), Code(Op::kToUint)},
       U64(20)},
      {{Number(3), Map({Number(1), Number(10)})}, EXPR_VALUE{}},
  });
}

TEST_F(ExpressionTest, BrokenOrEndlessExpressionsFail) {
  // The rule refers to itself, so only a limit in the evaluator can end it.
  const Bytes rule = Scope(Op::kRule, {1}, {Code(Op::kRuleRef, {1})});
  context_.rule = forms::Opcode::At(rule);
  // Each of the 40 rounds doubles the text, so two characters would grow to 2^41; evaluation has
  // to give up long before that.
  const Bytes doubling = Join(Items(40, Join({Code(Op::kDup), Code(Op::kCatenate)})));
  // Too few operands, including an empty program, is a different error from too many: two values
  // left at the end give EFI_INVALID_PARAMETER.
  Check({
      {{}, EFI_ACCESS_DENIED},
      {{Number(1), Code(Op::kAdd)}, EFI_ACCESS_DENIED},
      {{Number(1), Number(2)}, EFI_INVALID_PARAMETER},
      {{Code(Op::kRuleRef, {1})}, EFI_OUT_OF_RESOURCES},
      {{Text(u"ab"), doubling}, EFI_OUT_OF_RESOURCES},
  });
}

}  // namespace
