/*
 * Exercises the traffic between a driver's callback and the browser's copy of that driver's store.
 * Most tests install a driver, enter setup, give the driver a handler and then edit a question;
 * what the handler saw, what the cache holds and what was routed to the driver are compared. The
 * cached values and the driver's `stored` bytes are separate copies, so a test can change either
 * one alone and see which side wins. Configuration text writes a value as one number with its
 * highest byte first: the bytes 1, 2, 3 read as 030201.
 */
#include "engine/saving/restore_values.h"
#include "engine/saving/save_changes.h"
#include "forms/browser/form_browser.h"
#include "forms/browser/page_tree.h"
#include "platform/hii/strings.h"
#include "platform/uefi/event.h"
#include "tests/host/browser/browser_test.h"

namespace {

using namespace forms;
using namespace ifr;
using testing::ElementsAre;
using Call = TestDriver::Call;
using CallbacksTest = BrowserTest;

// Passes neither GUID nor name, so the browser has to find the store from the question whose
// callback is running. `size` counts bytes and is updated by the call. With `retrieve` the text is
// copied out to `results`, without it the text there is taken in.
EFI_STATUS BrowserCallback(size_t& size, char16_t* results, bool retrieve) {
  auto& browser = FormBrowserInterface();
  return browser.BrowserCallback(&browser, &size, results, retrieve, nullptr, nullptr);
}

EFI_STATUS SendForm(std::vector<EFI_HII_HANDLE> handles) {
  auto& browser = FormBrowserInterface();
  return browser.SendForm(&browser, handles.data(), handles.size(), nullptr, 0, nullptr, nullptr);
}

// Edit has already written 2 when the driver is called, yet the cache reads 1 during CHANGING: the
// old value is back in place for that call, and the new one returns before CHANGED.
TEST_F(CallbacksTest, TheDriverSeesTheNewValueBeforeTheCacheDoes) {
  driver_.stored = {1, 0, 0};
  EnterSetupWith({Form(1, {OneOf({1, 1, 0, kInteractive}, {})})});
  std::vector<Bytes> seen;  // Action, offered value, cached value.
  driver_.on_callback = [&](const Call& call) {
    seen.push_back({uint8_t(call.action), call.value.u8, ValueOf(Control(1))[0]});
    return EFI_SUCCESS;
  };
  EXPECT_EQ(Edit(Control(1), {2}), EFI_SUCCESS);
  EXPECT_THAT(seen, ElementsAre(Bytes{EFI_BROWSER_ACTION_CHANGING, 2, 1},
                                Bytes{EFI_BROWSER_ACTION_CHANGED, 2, 2}));
}

// The driver is offered 2 in place of 1. On success its own 3 stays and CHANGED follows, hence two
// calls. EFI_UNSUPPORTED counts as consent. EFI_NOT_FOUND keeps the 3 but ends after one call and
// is passed on, and only EFI_ACCESS_DENIED brings the 1 back.
TEST_F(CallbacksTest, TheDriversAnswerDecidesWhatStays) {
  EnterSetupWith({Form(1, {Numeric({1, 1, 0, kInteractive})})});
  constexpr struct {
    EFI_STATUS answer;
    uint8_t handed_back;
    EFI_STATUS result;
    uint8_t cached;
    int calls;
  } kCases[] = {
      {EFI_SUCCESS, 3, EFI_SUCCESS, 3, 2},
      {EFI_UNSUPPORTED, 2, EFI_SUCCESS, 2, 2},
      {EFI_NOT_FOUND, 3, EFI_NOT_FOUND, 3, 1},
      {EFI_ACCESS_DENIED, 3, EFI_ACCESS_DENIED, 1, 1},
  };
  for (const auto& test : kCases) {
    int calls = 0;
    driver_.on_callback = [&](const Call& call) {
      ++calls;
      call.value.u8 = test.handed_back;
      return test.answer;
    };
    // Starting again from 1 keeps the three outcomes apart: 1 is restored, 2 is offered, 3 is
    // handed back.
    WriteControlValue(Control(1), Bytes{1});
    EXPECT_EQ(Edit(Control(1), {2}), test.result);
    EXPECT_EQ(ValueOf(Control(1)), Bytes{test.cached}) << StatusToText(test.answer);
    EXPECT_EQ(calls, test.calls) << StatusToText(test.answer);
  }
}

// Question 1 gets the driver's 8. Question 2 is interactive, but the driver declines, so the
// form's 5 holds; question 3 has no callback flag and takes its 5 from the form as well.
TEST_F(CallbacksTest, ADriverThatKnowsItsOwnDefaultOverridesTheForms) {
  const auto five = Default(0, ValueType::kUint8, {5});
  driver_.stored = {1, 1, 1};
  EnterSetupWith({Form(1, {Numeric({1, 1, 0, kInteractive}, {five}),
                           Numeric({2, 1, 1, kInteractive}, {five}), Numeric({3, 1, 2}, {five})})});
  driver_.on_callback = [](const Call& call) {
    if (call.action != EFI_BROWSER_ACTION_DEFAULT_STANDARD || call.question != 1) {
      return EFI_UNSUPPORTED;
    }
    call.value.u8 = 8;
    return EFI_SUCCESS;
  };
  engine::LoadDefaultValues(StdDefaultValues());
  EXPECT_THAT(CopyCachedValue(Control(1).variable_index), ElementsAre(8, 5, 5));
}

TEST_F(CallbacksTest, RequestsStoreAndReloadThePageTreeOnly) {
  // Forms 1 and 2 refer to each other, so the walk over the page tree has to end on a cycle. Form
  // 3 shares their store but cannot be reached from them.
  EnterSetupWith({
      Form(1, {Numeric({1, 1, 0, kInteractive}), Ref({}, 2)}),
      Form(2, {Numeric({2, 1, 1}), Ref({}, 1)}),
      Form(3, {Numeric({3, 1, 2})}),
  });
  front_end_.open_page = Page(1).page_id;
  const auto edit_with = [&](uint8_t value, EFI_BROWSER_ACTION_REQUEST request) {
    driver_.on_callback = [=](const Call& call) {
      if (call.action == EFI_BROWSER_ACTION_CHANGING) call.request = request;
      return EFI_SUCCESS;
    };
    Edit(Control(1), {value});
  };
  // Byte 2 now differs on both sides: the driver holds 3, and the edit below on form 3 makes the
  // cached one 8. Applying form 1 hands over 1 and 2 with the driver's 3, so the edit outside the
  // tree is held back.
  driver_.stored[2] = 3;
  Edit(Control(2), {2});
  Edit(Control(3), {8});
  edit_with(1, EFI_BROWSER_ACTION_REQUEST_FORM_APPLY);
  ASSERT_EQ(driver_.routed.size(), 1);
  EXPECT_THAT(Utf8(driver_.routed[0]), testing::EndsWith("&OFFSET=0&WIDTH=3&VALUE=030201"));

  Edit(Control(2), {7});
  edit_with(6, EFI_BROWSER_ACTION_REQUEST_FORM_DISCARD);
  // The 6 and the 7 fall back to what was applied, while the 8 of form 3 is still waiting as an
  // edit.
  EXPECT_THAT(CurrentValues()[Control(1).variable_index], ElementsAre(1, 2, 8));

  // A refused write matters only when it loses an edit, and then the form stays open.
  driver_.route_status = EFI_WRITE_PROTECTED;
  // No edit is left in this tree, so there is nothing to lose and the refusal does not show.
  EXPECT_EQ(SavePageTreeVariables(Page(1).page_id), EFI_SUCCESS);
  edit_with(5, EFI_BROWSER_ACTION_REQUEST_FORM_SUBMIT_EXIT);
  EXPECT_EQ(front_end_.save_error, EFI_WRITE_PROTECTED);
  // ExitCurrentForm would have emptied this.
  EXPECT_TRUE(front_end_.open_page);
}

// To some drivers every submission is an action, such as adding a boot option.
TEST_F(CallbacksTest, ASaveHandsADriverItsStoreOnlyWhenTheStoreDiffers) {
  driver_.stored = {1, 2, 3};
  EnterSetupWith({Form(1, {Numeric({1, 1, 0}), Numeric({2, 1, 1})})});
  // Repeated because a save must not itself make the store look edited.
  for (int save = 0; save < 3; ++save) ASSERT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.routed, testing::IsEmpty());

  Edit(Control(2), {7});
  for (int save = 0; save < 2; ++save) ASSERT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(driver_.routed.size(), 1);
  EXPECT_THAT(driver_.stored, ElementsAre(1, 7, 3));
}

TEST_F(CallbacksTest, ALongOrderedListFitsItsCallbackValue) {
  // Ten entries of four bytes each, far more than the value union holds.
  driver_.stored.resize(40);
  const Bytes wide_option = Code(Op::kOneOfOption, {0, 0, 0, 2, 1, 0, 0, 0});
  EnterSetupWith(
      {Form(1, {QuestionCode(Op::kOrderedList, {1, 1, 0, kInteractive}, {10, 0}, {wide_option})})});
  driver_.on_callback = [](const Call& call) {
    EXPECT_EQ(call.type, EFI_IFR_TYPE_BUFFER);
    // Writes to the last byte of the list, which lies beyond the union itself. It works only if
    // the browser passes a buffer as long as the list, and the CHANGING answer must be copied back
    // in full for the 7 to arrive as 8.
    if (call.action == EFI_BROWSER_ACTION_CHANGING) ++reinterpret_cast<uint8_t*>(&call.value)[39];
    return EFI_SUCCESS;
  };
  Edit(Control(1), Bytes(40, 7));
  EXPECT_EQ(ValueOf(Control(1)).at(39), 8);
}

TEST_F(CallbacksTest, APasswordIsEncodedOnceAndLeavesNoTrace) {
  EnterSetupWith({Form(1, {QuestionCode(Op::kPassword, {1, 1, 0, kInteractive}, {0, 0, 2, 0})})});
  SETUP_CONTROL password = Control(1);
  password.variable_index = kPasswordIndex;
  // Each byte of the UTF-16 text plus one, so encoding it a second time would show.
  const Bytes encoded{'a' + 1, 1, 'b' + 1, 1};
  EFI_STRING_ID carrier = 0;
  std::u16string seen;
  driver_.on_callback = [&](const Call& call) {
    carrier = call.value.string;
    // The text must be read during the call, since the string is emptied afterwards.
    seen = GetLocalizedString(driver_.handle, carrier);
    return EFI_SUCCESS;
  };

  // The cache gets only the encoded form, so the clear text for the driver has to be handed in
  // before the edit.
  SetPendingPassword(&password, u"ab");
  Edit(password, encoded);
  EXPECT_EQ(seen, u"ab");
  EXPECT_EQ(ValueOf(password), encoded);
  EXPECT_EQ(machine_.hii().StringOf(driver_.handle, carrier), u"");

  // The value travels to the driver and back once more and must not be encoded again on the way.
  InvokeControlCallback(password, BrowserAction::kRetrieve);
  EXPECT_EQ(ValueOf(password), encoded);
}

TEST_F(CallbacksTest, BrowserCallbackServesTheStoreOfTheQuestion) {
  driver_.stored = {1, 2, 3};
  // Store id 1 is also that of "Setup".
  Install(other_driver_,
          Formset(kOtherGuid, {Form(1, {QuestionCode(Op::kAction, {1, 1, 0, kInteractive}, {})})}));
  // Question 2 has no store, as a driver's button that commits its page: it stands for the store
  // of its formset.
  EnterSetupWith({Form(1, {Numeric({1, 1, 0, kInteractive}),
                           QuestionCode(Op::kAction, {2, 0, 0, kInteractive}, {})})});
  size_t size = 0;
  // No callback is running, so there is no question to find a store by.
  EXPECT_EQ(BrowserCallback(size, nullptr, true), EFI_UNSUPPORTED);

  std::u16string change = u"OFFSET=2&WIDTH=1&VALUE=09";
  std::vector<std::string> seen;
  driver_.on_callback = [&](const Call& call) {
    // Question 1 is served in CHANGED alone, question 2 at each of its calls, which gives three
    // entries in `seen`.
    if (call.action != EFI_BROWSER_ACTION_CHANGED && call.question == 1) return EFI_UNSUPPORTED;
    // A size of zero asks for the length needed; the refused call fills it in.
    size = 0;
    EXPECT_EQ(BrowserCallback(size, nullptr, true), EFI_BUFFER_TOO_SMALL);
    std::vector<char16_t> results(size / sizeof(char16_t) + 1);
    EXPECT_EQ(BrowserCallback(size, results.data(), true), EFI_SUCCESS);
    seen.push_back(Utf8(results.data()));
    return BrowserCallback(size, change.data(), false);
  };
  Edit(Control(1), {5});
  // The edit put 5 in byte 0, and the driver's text put 9 in byte 2 during the callback.
  EXPECT_THAT(CurrentValues()[Control(1).variable_index], ElementsAre(5, 2, 9));
  // The handler holds `change` by reference and sends this text from now on.
  change = u"OFFSET=0&WIDTH=1&VALUE=04";
  Edit(Control(2));
  EXPECT_THAT(CurrentValues()[Control(1).variable_index], ElementsAre(4, 2, 9));
  EXPECT_THAT(seen, ElementsAre("OFFSET=0&WIDTH=3&VALUE=030205", "OFFSET=0&WIDTH=3&VALUE=090205",
                                "OFFSET=0&WIDTH=3&VALUE=090204"));

  other_driver_.on_callback = [&](const Call&) {
    return BrowserCallback(size, change.data(), false);
  };
  // This formset declares no store, so its id 1 must find nothing instead of the "Setup" variable,
  // whose nines stay.
  EXPECT_EQ(Edit(Control(1, kOtherGuid)), EFI_NOT_FOUND);
  EXPECT_THAT(CurrentValues()[kSetupIndex], ElementsAre(9, 9, 9, 9));
}

TEST_F(CallbacksTest, ADriverThatNamesNoStoreIsServedTheFirstOfItsFormset) {
  driver_.stored = {1, 2, 3};
  EnterSetupWith({Form(1, {QuestionCode(Op::kAction, {1, 0, 0, kInteractive}, {})})});
  std::u16string change = u"&OFFSET=0&WIDTH=3&VALUE=040506";
  driver_.on_callback = [&](const Call&) {
    std::vector<char16_t> results(64);
    size_t size = results.size() * sizeof(char16_t);
    // The old bytes are expected at each call, so a second call after the change would fail here.
    EXPECT_EQ(BrowserCallback(size, results.data(), true), EFI_SUCCESS);
    EXPECT_EQ(Utf8(results.data()), "OFFSET=0&WIDTH=3&VALUE=030201");
    return BrowserCallback(size, change.data(), false);
  };
  EXPECT_EQ(InvokeActionControlCallback(Control(1)), EFI_SUCCESS);
  EXPECT_THAT(CurrentValues()[*FindVariable(u"Store", kGuid)], ElementsAre(6, 5, 4));
}

TEST_F(CallbacksTest, WhatADriverChangesInItsStoreShowsAndNoSaveUndoesIt) {
  driver_.stored = {1, 2, 3};
  EnterSetupWith({Form(1, {Numeric({1, 1, 0, kInteractive}), Numeric({2, 1, 1})})});
  const uint32_t store = Control(1).variable_index;
  driver_.on_callback = [&](const Call& call) {
    if (call.action == EFI_BROWSER_ACTION_CHANGED) driver_.stored[2] = 9;
    return EFI_SUCCESS;
  };
  Edit(Control(2), {7});
  Edit(Control(1), {5});
  // The driver's 9 appears beside both edits, although question 2 was edited earlier and not yet
  // saved.
  EXPECT_THAT(CurrentValues()[store], ElementsAre(5, 7, 9));

  // The driver changes its store once more on its own; the save keeps that and the edits.
  driver_.stored[2] = 4;
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.stored, ElementsAre(5, 7, 4));

  // A store without edits is not handed back, even when the driver holds something new.
  driver_.routed.clear();
  driver_.stored[0] = 6;
  // Nothing is routed, but the save still reads the store again and picks up the 6.
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.routed, testing::IsEmpty());
  EXPECT_THAT(CurrentValues()[store], ElementsAre(6, 7, 4));
}

TEST_F(CallbacksTest, RefreshingTakesTheStoredValueOrAsksTheDriver) {
  EnterSetupWith({Form(1, {Numeric({1, 1, 1, kInteractive})})});
  driver_.on_callback = [](const Call& call) {
    EXPECT_EQ(call.action, EFI_BROWSER_ACTION_RETRIEVE);
    call.value.u8 = 6;
    return EFI_SUCCESS;
  };
  driver_.stored[1] = 4;
  // The store holds 4 and the cache 0, so the stored value is taken and the driver is not asked.
  // At the second refresh the two agree, and only then does RETRIEVE bring the 6.
  RefreshControlValue(Control(1));
  EXPECT_EQ(ValueOf(Control(1)), Bytes{4});
  RefreshControlValue(Control(1));
  EXPECT_EQ(ValueOf(Control(1)), Bytes{6});
}

TEST_F(CallbacksTest, SendFormShowsOnlyItsCallersForms) {
  Install(driver_, Formset(kGuid, {Form(1, {})}));
  Install(other_driver_, Formset(kOtherGuid, {Form(1, {})}));
  // An empty list is an invalid call; the engine's own handle is a valid one that has no forms to
  // show.
  EXPECT_EQ(SendForm({}), EFI_INVALID_PARAMETER);
  EXPECT_EQ(SendForm({EngineHiiHandle()}), EFI_NOT_FOUND);

  // Stands in for the setup run that SendForm starts. The caller is at TPL_CALLBACK, but setup has
  // to run at TPL_APPLICATION, and the caller's level must be back when SendForm returns.
  host_.run_setup = [&] {
    EXPECT_EQ(CurrentTpl(), TPL_APPLICATION);
    EnterSetup();
    // One page besides the single form of the driver that was sent. Entering setup normally at the
    // end gives 3, with both drivers.
    EXPECT_EQ(PageList().size(), 2);
    EXPECT_FALSE(Page(1).flags.not_listed);
    host_.setup_running = true;
    // With setup marked as running, a nested call is refused and leaves the one message box
    // checked below.
    EXPECT_EQ(SendForm({other_driver_.handle}), EFI_UNSUPPORTED);
    UnbindSetupPages();
    return EFI_SUCCESS;
  };
  {
    const RaisedTpl caller{TPL_CALLBACK};
    EXPECT_EQ(SendForm({EngineHiiHandle(), driver_.handle}), EFI_SUCCESS);
    EXPECT_EQ(CurrentTpl(), TPL_CALLBACK);
  }
  ASSERT_EQ(host_.boxes.size(), 1);
  EXPECT_EQ(host_.boxes[0].title, u"SendForm Unsupported");
  EnterSetup();
  EXPECT_EQ(PageList().size(), 3);
}

}  // namespace
