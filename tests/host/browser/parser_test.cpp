/*
 * Feeds hand-built formsets through the fake firmware, enters setup, and checks the pages, links,
 * defaults and values that come out. Packages are added or installed before setup is entered,
 * since the checks look at what was gathered by then. Question ids double as control ids, and a
 * control or page is looked up in the driver's own formset unless another GUID is given. The last
 * test reads numeric opcodes directly and needs no setup.
 */
#include "forms/binding/formset_table.h"
#include "forms/ifr/question.h"
#include "tests/host/browser/browser_test.h"

namespace {

using namespace forms;
using namespace ifr;
using testing::ElementsAre;
using ParserTest = BrowserTest;

TEST_F(ParserTest, MalformedPackagesAreSkippedWithoutHarmToOthers) {
  const Bytes form = Form(1, {Checkbox({1})});
  // Drops the two-byte End opcode that closes the form's scope.
  const Bytes unclosed{form.begin(), form.end() - 2};
  // An opcode's second byte holds its length in the low seven bits and the scope flag in the top
  // one, so 0x7F claims 127 bytes.
  const Items bad_contents = {
      Form(1, {{0x02, 0x00}}),                       // An opcode of no length.
      Form(1, {{0x02, 0x7F}}),                       // One that runs past the package.
      Form(1, {Code(Op::kCheckbox, {0, 0})}),        // A question without its header.
      Scope(Op::kFormMap, Fields(uint16_t{1}), {}),  // A form map without a method.
      Join({form, Code(Op::kForm, {2, 0, 0, 0})}),   // A form without a scope.
      unclosed,
  };
  // Each broken formset comes in a package list of its own and ahead of the good one, so a parser
  // that gave up at the first error would lose the good form too.
  for (const Bytes& contents : bad_contents) {
    machine_.hii().Add({.packages = {Formset(kOtherGuid, {contents})}});
  }
  EnterSetupWith({form});
  EXPECT_EQ(PageList().size(), 2);
  EXPECT_EQ(DynamicPageCount(), 1);
  EXPECT_EQ(Control(1).type, CONTROL_TYPE_CHECKBOX);
}

TEST_F(ParserTest, OnlyFormsetsForThePlatformSetupAreListed) {
  constexpr EFI_GUID kHealth = "F22FC20C-8CF4-45EB-8E06-AD4E50B95DD3"_guid;
  machine_.hii().Add({.packages = {Formset(kOtherGuid, {Form(1, {})}, {kOtherGuid})}});
  machine_.hii().Add({.packages = {Formset(kHealth, {Form(1, {})}, {kHealth})}});
  // One matching class among several is enough.
  Install(driver_, Formset(kGuid, {Form(1, {})}, {kOtherGuid, kPlatformSetupClass}));
  EnterSetup();

  // The formset whose only class is kOtherGuid adds no page; with it the count would be four.
  EXPECT_EQ(PageList().size(), 3);
  EXPECT_EQ(DynamicPageCount(), 1);
  EXPECT_TRUE(Page(1).flags.dynamic && Page(1).flags.not_listed);
  EXPECT_TRUE(!Page(1, kHealth).flags.dynamic && Page(1, kHealth).flags.not_listed);
}

TEST_F(ParserTest, LinksMakeATreeEvenWhenTheyLoop) {
  // The tail of a link that leaves its formset: question id 0, then the GUID of the target
  // formset.
  const auto into = [](const EFI_GUID& formset) { return Fields(uint16_t{0}, formset); };
  Install(other_driver_, Formset(kOtherGuid, {Form(1, {Ref({1}, 3, into(kGuid))})}));
  EnterSetupWith({
      Form(1, {Ref({1}, 2), Ref({2}, 77)}),
      Form(2, {Ref({3}, 3), Ref({4}, 1)}),
      Form(3, {Ref({5}, 2), Ref({6}, 1, into(kOtherGuid))}),
      Form(4, {Ref({7}, 1, Fields(uint16_t{0}, EFI_GUID{}, kHello))}),
  });

  // Form 77 does not exist, so its link falls back to the root page, and a link to an unknown
  // device stays on its own page.
  EXPECT_EQ(Control(3).destination_page, Page(3).page_id);
  EXPECT_EQ(Control(2).destination_page, kRootPage);
  EXPECT_EQ(Control(6).destination_page, Page(1, kOtherGuid).page_id);
  EXPECT_EQ(Control(7).destination_page, Page(4).page_id) << "no device has the path 'Hello'";
  // Forms 1, 2 and 3 and the other formset link in circles, yet each page gets one parent and
  // following parents ends at the root. Form 4, which nothing links to, goes under the first form.
  EXPECT_EQ(Page(2).parent_id, Page(1).page_id);
  EXPECT_EQ(Page(4).parent_id, Page(1).page_id);
  EXPECT_EQ(Page(3).parent_id, Page(1, kOtherGuid).page_id);
  EXPECT_EQ(Page(1, kOtherGuid).parent_id, kRootPage);
}

TEST_F(ParserTest, DefaultsComeFromOptionsOpcodesAndTexts) {
  // A default whose value is computed by the opcodes in its nested kValue scope.
  const auto expression = [](const Items& code) {
    return Scope(Op::kDefault, Fields(uint16_t{0}, ValueType::kOther),
                 {Scope(Op::kValue, {}, code)});
  };
  // A two-byte option with the value 5. It sets the element width of the ordered list, so three
  // entries take 6 bytes and the two-byte default is padded with zeros.
  const Bytes wide_option = Code(Op::kOneOfOption, {0, 0, 0, 1, 5, 0});
  // Large enough for the highest offset used below, 30.
  driver_.stored.resize(40);
  EnterSetupWith(
      {Form(1, {
                   OneOf({1, 1, 0}, {ifr::Option(4), ifr::Option(5, EFI_IFR_OPTION_DEFAULT)}),
                   Numeric({2, 1, 1}, {Default(0x20, ValueType::kUint8, {6}),
                                       Default(1, ValueType::kUint8, {7})}),
                   Numeric({3, 1, 2}, {expression({Number(8)})}),
                   Numeric({4, 1, 3}, {expression({Number(8), Number(1), Code(Op::kAdd)})}),
                   String({5, 1, 4}, 6, {Default(0, ValueType::kString, Fields(kHello))}),
                   QuestionCode(Op::kOrderedList, {6, 1, 20}, {3, 0},
                                {wide_option, Default(0, ValueType::kBuffer, {5, 0})}),
                   Numeric({7, 1, 30}, {Code(Op::kRefresh, {60}), Code(Op::kLocked)}),
               })});

  // A question without a manufacturing default gets zero there. An expression that is a lone
  // constant becomes a plain default of 8, while 8 + 1 is only flagged as an expression. The
  // refresh interval of 60 ends at 255, the largest number eight bits can hold, and key_number
  // counts from zero, so the seventh question has 6.
  EXPECT_EQ(Control(1).std_default, Bytes{5});
  EXPECT_EQ(Control(1).mfg_default, Bytes{0});
  EXPECT_EQ(Control(2).mfg_default, Bytes{6});
  EXPECT_EQ(Control(2).store_defaults.at(1).value, Bytes{7});
  EXPECT_EQ(Control(3).std_default, Bytes{8});
  EXPECT_TRUE(Control(4).flags.expression_default);
  EXPECT_EQ(Control(5).std_default, ToVector(BytesOf(u"Hello")));
  EXPECT_THAT(Control(6).std_default, ElementsAre(5, 0, 0, 0, 0, 0));
  EXPECT_EQ(Control(7).value_width, 0);
  EXPECT_EQ(Control(7).flags.refresh_period, 255);
  EXPECT_TRUE(Control(7).flags.read_only);
  EXPECT_EQ(Control(7).key_number, 6);
}

TEST_F(ParserTest, NoQuestionReachesAValueThatIsNotItsOwn) {
  const Bytes named_store = Code(Op::kVarStoreNameValue, Fields(uint16_t{2}, kGuid));
  // In order: a byte at offset 2 of store 1, a question without a store, one that names an
  // undeclared store 9, and one kept by name in store 2.
  const Items forms = {named_store, Form(1, {Numeric({1, 1, 2}), Numeric({2, 0, 0}),
                                             Numeric({3, 9, 1}), Numeric({4, 2, kHello})})};
  // A second instance of the same driver.
  Install(other_driver_, Formset(kOtherGuid, {VarStore(1, kGuid, "Store", 3), Join(forms)}));
  EnterSetupWith(forms);

  // All edits are made before any value is read back, so that a later edit landing on an earlier
  // question's value would show.
  for (uint8_t id = 1; id <= 4; ++id) ASSERT_EQ(Edit(Control(id), {id}), EFI_SUCCESS);
  for (uint8_t id = 1; id <= 4; ++id) {
    EXPECT_EQ(ValueOf(Control(id)), Bytes{id});
    EXPECT_NE(ValueOf(Control(id, kOtherGuid)), Bytes{id});
  }
  // Only question 1 has a place in the three-byte store, its last byte. None of the ids written as
  // values may turn up in the setup variable.
  EXPECT_THAT(CurrentValues()[Control(1).variable_index], ElementsAre(0, 0, 1));
  EXPECT_THAT(CurrentValues()[kSetupIndex], ElementsAre(9, 9, 9, 9));
}

TEST(QuestionOpcodeTest, LimitsFollowTheWidthAndStayInsideTheOpcode) {
  // In the flags 0x21 the low bits select two-byte limits and 0x20 hexadecimal display. The pairs
  // that follow are minimum 1, maximum 0x200 (bytes 0, 2) and step 4.
  const Bytes wide = QuestionCode(Op::kNumeric, {}, {0x21, 1, 0, 0, 2, 4, 0});
  const Opcode numeric = Opcode::At(wide);
  EXPECT_EQ(GetQuestionWidth(numeric), 2);
  EXPECT_EQ(GetMinimum(numeric), 1);
  EXPECT_EQ(GetMaximum(numeric), 0x200);
  EXPECT_EQ(GetStep(numeric), 4);
  EXPECT_EQ(GetNumberDisplay(numeric), NumberDisplay::kHexadecimal);

  // Flags of 3 promise eight-byte limits, but three bytes follow. The maximum would start eight
  // bytes in, past the end of the opcode, so it reads as 0.
  const Bytes cut = QuestionCode(Op::kNumeric, {}, {0x03, 1, 2, 3});
  EXPECT_EQ(GetMaximum(Opcode::At(cut)), 0);
}

}  // namespace
