/*
 * Evaluates the expressions that forms carry, by building small forms and comparing what the
 * questions show, offer or hold. Conditions decide whether a control is shown, greyed or
 * suppressed, submit checks stop a save before a driver is handed anything, and rules and mappings
 * compute option lists and values. Results depend on current values, which come from the driver's
 * block or from an edit, so the tests change those and ask again.
 */
#include "engine/saving/save_changes.h"
#include "forms/questions/options.h"
#include "tests/host/browser/browser_test.h"

namespace {

using namespace forms;
using namespace ifr;
using enum ConditionResult;
using testing::ElementsAre;
using testing::Field;
using ConditionsTest = BrowserTest;

const Bytes kTrue = Boolean(true);
const Bytes kFalse = Boolean(false);

TEST_F(ConditionsTest, NestedConditionsCombine) {
  driver_.stored = {5, 0, 0};
  EnterSetupWith({
      Form(1,
           {
               SuppressIf(kFalse, {GrayOutIf(kTrue, {Checkbox({1})})}),
               SuppressIf(kTrue, {GrayOutIf(kTrue, {Checkbox({2})})}),
               GrayOutIf(kTrue, {SuppressIf(kTrue, {Checkbox({3})}), Checkbox({4})}),
               SuppressIf(kFalse, {SuppressIf(kTrue, {Checkbox({5})}), Checkbox({6})}),
               SuppressIf(Code(Op::kNot), {GrayOutIf(EqIdVal(20, 5), {Checkbox({7})})}),
           }),
      GrayOutIf(kTrue, {SuppressIf(kFalse, {Form(2, {Checkbox({8})})}), Form(3, {Checkbox({9})})}),
      Form(4, {Checkbox({10}), Numeric({20, 1, 0})}),
  });
  std::vector<ConditionResult> results;
  for (uint16_t id = 1; id <= 10; ++id) results.push_back(EvaluateControlCondition(Control(id)));
  // Suppression wins over grey in either nesting, as questions 2 and 3 show, and a condition ends
  // with its scope, so 6 is shown beside the suppressed 5. For 7 the outer expression has no
  // operand and does not suppress, while question 20 holds 5 and greys it. Conditions around a
  // whole form reach its questions, as for 8 and 9.
  EXPECT_THAT(results, ElementsAre(kGreyed, kSuppressed, kSuppressed, kGreyed, kSuppressed, kShown,
                                   kGreyed, kGreyed, kGreyed, kShown));
}

TEST_F(ConditionsTest, AnAccessModeReplacesTheConditions) {
  EnterSetupWith({Form(1, {SuppressIf(kTrue, {Checkbox({1})})})});
  SETUP_CONTROL control = Control(1);
  control.flags.access = AccessMode::kGreyForUser;
  // The form's own condition would suppress this control; the access mode is looked at in its
  // place, and it has no effect until access is limited to the user.
  EXPECT_EQ(EvaluateControlCondition(control), kShown);
  host_.user_access_only = true;
  EXPECT_EQ(EvaluateControlCondition(control), kGreyed);
  control.flags.access = AccessMode::kHiddenFromUser;
  EXPECT_EQ(EvaluateControlCondition(control), kSuppressed);
}

TEST_F(ConditionsTest, ACheckOnItsOwnQuestionBlocksTheSave) {
  const auto above = [](const Bytes& value, uint64_t limit) {
    // True means the value is refused: 10 is above 9, and a text of six characters is above 5.
    return NoSubmitIf(kMessage, {value, Number(limit), Code(Op::kGreaterThan)});
  };
  // Room for two numbers and the text at offset 2, which takes 8 characters of two bytes and ends
  // at 18.
  driver_.stored.resize(20);
  EnterSetupWith(
      {Form(1, {
                   Numeric({1, 1, 0}, {above(Code(Op::kThis), 9)}),
                   Numeric({2, 1, 1}, {above(QuestionRef(2), 9)}),
                   String({3, 1, 2}, 8, {above(Join({Code(Op::kThis), Code(Op::kLength)}), 5)}),
               })});
  const Bytes bad_values[] = {{10}, {10}, ToVector(BytesOf(u"sixsix"))};
  for (uint16_t id = 1; id <= 3; ++id) {
    Edit(Control(id), bad_values[id - 1]);
    EXPECT_EQ(engine::SaveChanges(), EFI_ABORTED);
    // Emptied in each round, so that only this question's message is compared.
    EXPECT_THAT(std::exchange(host_.boxes, {}),
                ElementsAre(FakeFormsHost::Box{u"Submit error", u"Too large"}));
    // Puts the question right again, or its check would also stop the saves of the later rounds.
    Edit(Control(id), {9});
  }
  // Three aborted saves, and no part of the store was handed over.
  EXPECT_TRUE(driver_.routed.empty());
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(driver_.stored[1], 9);
}

TEST_F(ConditionsTest, OptionsFollowRulesAndOtherFormsets) {
  other_driver_.stored = {0, 0, 0};
  Install(other_driver_, Formset(kOtherGuid, {VarStore(1, kOtherGuid, "Store", 3),
                                              Form(1, {Checkbox({1, 1, 0})})}));
  // Takes the question id from the stack, which is why the rule pushes 1 before it.
  const Bytes foreign = Code(Op::kQuestionRef3, Fields(uint16_t{0}, kOtherGuid));
  EnterSetupWith({Form(
      1,
      {
          Scope(Op::kRule, {1}, {Number(1), foreign, Code(Op::kToBoolean)}),
          OneOf({1, 1, 0}, {ifr::Option(1), SuppressIf(Code(Op::kRuleRef, {1}), {ifr::Option(2)}),
                            ifr::Option(3)}),
      })});
  const auto value = [](uint64_t number) { return Field(&forms::Option::value, number); };
  // The checkbox in the other formset is 0, so the rule is false and option 2 stays. Once it is 1
  // the same call leaves that option out, so the list is worked out from current values.
  EXPECT_THAT(GetOptionList(Control(1)).options, ElementsAre(value(1), value(2), value(3)));
  Edit(Control(1, kOtherGuid), {1});
  EXPECT_THAT(GetOptionList(Control(1)).options, ElementsAre(value(1), value(3)));
}

TEST_F(ConditionsTest, AMappedQuestionReadsAndWritesThroughItsExpressions) {
  constexpr EFI_GUID kStandardMethod = "3BD2F4EC-E524-46E4-A9D8-510117425562"_guid;
  const auto byte = [](Op op, uint16_t offset) {
    return Code(op, Fields(uint16_t{1}, offset, ValueType::kUint8));
  };
  driver_.stored = {2, 0, 0};
  EnterSetupWith({Scope(Op::kFormMap, Fields(uint16_t{1}, kHello, kStandardMethod),
                        {
                            Numeric({1}, {Code(Op::kRead), byte(Op::kGet, 0),
                                          Scope(Op::kMap, {}, {Number(2), Number(50)}),
                                          Code(Op::kWrite), Code(Op::kThis), byte(Op::kSet, 2)}),
                            Numeric({2, 1, 2}),
                        })});
  EXPECT_EQ(EvaluateControlCondition(Control(1)), kShown);
  // Reading takes byte 0, which is 2, and the map turns 2 into 50.
  EXPECT_EQ(ValueOf(Control(1)), Bytes{50});
  // Question 2 shows byte 2, where the write expression puts the mapped value; no edit was needed
  // for that.
  EXPECT_EQ(ValueOf(Control(2)), Bytes{50});
  // The expressions inside question 1 add no controls of their own.
  EXPECT_EQ(Page(1).controls.size(), 2);
}

}  // namespace
