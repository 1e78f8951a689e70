// Another driver's stores read again: what the driver changed on its own shows, the edits stay
// whole, and a save hands the driver what was edited.

#include <cctype>

#include "engine/passwords/setup_passwords.h"
#include "engine/saving/restore_values.h"
#include "engine/saving/save_changes.h"
#include "forms/browser/form_browser.h"
#include "platform/hii/hii_protocols.h"
#include "tests/host/browser/browser_test.h"
#include "tests/support/bare_setup_data.h"

namespace {

using namespace forms;
using namespace ifr;
using testing::ElementsAre;
using Call = TestDriver::Call;

class DriverStoresTest : public BrowserTest {
 protected:
  // Answers from what the browser holds of its store, as some drivers do, and from what it keeps
  // in `stored` only when the browser holds nothing of it.
  static EFI_STATUS EFIAPI ExtractFromBrowser(EFI_HII_CONFIG_ACCESS_PROTOCOL* self,
                                              const char16_t* request, const char16_t** progress,
                                              char16_t** results) {
    if (request == nullptr) return EFI_NOT_FOUND;
    auto* const routing = HiiConfigRouting();
    Bytes block = static_cast<TestDriver*>(self)->stored;
    auto& browser = FormBrowserInterface();
    std::vector<char16_t> held(128);
    size_t size = held.size() * sizeof(char16_t);
    const EFI_STATUS asked =
        browser.BrowserCallback(&browser, &size, held.data(), true, &kGuid, u"Store");
    if (Succeeded(asked)) {
      const std::u16string_view text = request;
      const std::u16string configuration =
          std::u16string{text.substr(0, text.find(u"&OFFSET="))} + u"&" + held.data();
      size = block.size();
      RETURN_IF_FAILED(
          routing->ConfigToBlock(routing, configuration.c_str(), block.data(), &size, progress));
    }
    return routing->BlockToConfig(routing, request, block.data(), block.size(), results, progress);
  }

  // A driver's button on form 1 that asks for `request` and first lets `act` change its store.
  void PressButton(EFI_BROWSER_ACTION_REQUEST request, const std::function<void()>& act) {
    driver_.on_callback = [=](const Call& call) {
      act();
      call.request = request;
      return EFI_SUCCESS;
    };
    InvokeActionControlCallback(Control(kButton));
  }

  // On the open form 1: a text (question 1, at 0) and a number beside it (question 2, at 6), then
  // `more`. The driver has the form applied once a value has changed, so that it is handed each
  // text as soon as it is typed.
  void EnterWithTextAppliedOnChange(const ifr::Items& more = {}) {
    driver_.stored = Bytes(8);
    ifr::Items controls{String({1, 1, 0, kInteractive}, 3), Numeric({2, 1, 6})};
    controls.insert(controls.end(), more.begin(), more.end());
    EnterSetupWith({Form(1, controls)});
    front_end_.open_page = Page(1).page_id;
    AppliesOnChange();
  }

  void AppliesOnChange() {
    driver_.on_callback = [](const Call& call) {
      if (call.action == EFI_BROWSER_ACTION_CHANGED) {
        call.request = EFI_BROWSER_ACTION_REQUEST_FORM_APPLY;
      }
      return EFI_SUCCESS;
    };
  }

  // Takes the text, and keeps it elsewhere than in the store.
  static void KeepsTextElsewhere(Bytes& stored) { std::fill_n(stored.begin(), 6, 0); }

  static constexpr uint16_t kButton = 9;
};

TEST_F(DriverStoresTest, AReadAgainTakesEachQuestionsFieldWholeFromTheEditOrTheDriver) {
  driver_.stored = Bytes(8);
  // A name of two characters, a number of two bytes, and two bytes that no question shows.
  EnterSetupWith({Form(1, {String({1, 1, 0}, 2), QuestionCode(Op::kNumeric, {2, 1, 4},
                                                              {0x11, 0, 0, 0xFF, 0xFF, 1, 0})})});
  const uint32_t store = Control(1).variable_index;
  const struct {
    const char* what;
    Bytes read, edited, driver, shown;
  } kCases[] = {
      {"a name that the driver writes in capitals",
       {'a', 0, 'b', 0, 0, 1, 0, 0},
       {'a', 0, 'c', 0, 0, 1, 0, 0},
       {'A', 0, 'C', 0, 0, 1, 0, 0},
       {'a', 0, 'c', 0, 0, 1, 0, 0}},
      {"a number edited from 0x100 to 0x101 that the driver makes 0x200",
       {'a', 0, 'b', 0, 0x00, 0x01, 0, 0},
       {'a', 0, 'b', 0, 0x01, 0x01, 0, 0},
       {'a', 0, 'b', 0, 0x00, 0x02, 0, 0},
       {'a', 0, 'b', 0, 0x01, 0x01, 0, 0}},
      {"a field without an edit follows the driver",
       {'a', 0, 'b', 0, 0, 1, 0, 0},
       {'a', 0, 'b', 0, 5, 0, 0, 0},
       {'A', 0, 'B', 0, 0, 2, 0, 0},
       {'A', 0, 'B', 0, 5, 0, 0, 0}},
      {"a byte that no question shows keeps its own edit",
       {'a', 0, 'b', 0, 0, 1, 1, 2},
       {'a', 0, 'b', 0, 0, 1, 9, 2},
       {'a', 0, 'b', 0, 0, 1, 3, 4},
       {'a', 0, 'b', 0, 0, 1, 9, 4}},
  };
  for (const auto& test : kCases) {
    driver_.stored = test.read;
    ASSERT_EQ(RefreshCachedValue(store), EFI_SUCCESS);
    CurrentValues()[store] = test.edited;
    driver_.stored = test.driver;
    ReloadDriverStores(driver_.handle);
    EXPECT_EQ(CurrentValues()[store], test.shown) << test.what;
  }
}

// Bytes cannot tell which of two questions that share them was edited: what was written can.
TEST_F(DriverStoresTest, AReadAgainTakesFromTheEditOnlyTheQuestionsThatWereWritten) {
  // A number of two bytes at 0, and one of one byte at 1.
  EnterSetupWith({Form(1, {QuestionCode(Op::kNumeric, {1, 1, 0}, {0x11, 0, 0, 0xFF, 0xFF, 1, 0},
                                        {Default(0, ValueType::kUint16, {5, 6})}),
                           Numeric({2, 1, 1}, {Default(0, ValueType::kUint8, {6})})})});
  const uint32_t store = Control(1).variable_index;
  const struct {
    const char* what;
    uint16_t question;  // 0: the store changed by another route, as a driver writing our copy.
    Bytes edit, driver, shown;
  } kCases[] = {
      {"the one-byte number edited while the driver changes byte 0", 2, {9}, {4, 2, 3}, {4, 9, 3}},
      {"the two-byte number changed by another route", 0, {7, 8, 3}, {4, 2, 3}, {7, 8, 3}},
      {"the two-byte number edited over the one-byte one", 1, {7, 8}, {4, 5, 3}, {7, 8, 3}},
  };
  for (const auto& test : kCases) {
    driver_.stored = {1, 2, 3};
    ASSERT_EQ(RefreshCachedValue(store), EFI_SUCCESS);
    if (test.question != 0) {
      ASSERT_EQ(Edit(Control(test.question), test.edit), EFI_SUCCESS);
    } else {
      CurrentValues()[store] = test.edit;
    }
    driver_.stored = test.driver;
    ReloadDriverStores(driver_.handle);
    EXPECT_EQ(CurrentValues()[store], test.shown) << test.what;
  }

  // Loaded defaults are each as whole as an edit, also beside an earlier one.
  driver_.stored = {1, 2, 3};
  ASSERT_EQ(RefreshCachedValue(store), EFI_SUCCESS);
  ASSERT_EQ(Edit(Control(2), {9}), EFI_SUCCESS);
  engine::LoadDefaultValues(StdDefaultValues());
  driver_.stored = {4, 2, 3};
  ReloadDriverStores(driver_.handle);
  EXPECT_THAT(CurrentValues()[store], ElementsAre(5, 6, 3));
}

// A driver that takes a text as it changes, by saving the form, and then answers for its store as
// it keeps it: the text shows as the driver holds it, or as it was typed where the store answers
// with an empty field, as a driver does that keeps the text elsewhere.
TEST_F(DriverStoresTest, ATextHandedToItsDriverShowsAsTheDriverHoldsItOrAsTyped) {
  EnterWithTextAppliedOnChange();
  const auto writes_capitals = [](Bytes& stored) {
    for (size_t at = 0; at < 6; at += 2) stored[at] = std::toupper(stored[at]);
  };
  const auto keeps_nothing = [](Bytes& stored) { std::fill(stored.begin(), stored.end(), 0); };
  const struct {
    const char* what;
    std::function<void(Bytes&)> on_route;
    Bytes typed, shown;
  } kCases[] = {
      {"kept elsewhere", KeepsTextElsewhere, {'a', 0, 'b', 0}, {'a', 0, 'b', 0, 0, 0}},
      {"held in capitals", writes_capitals, {'c', 0, 'd', 0}, {'C', 0, 'D', 0, 0, 0}},
      {"kept elsewhere again", KeepsTextElsewhere, {'e', 0}, {'e', 0, 0, 0, 0, 0}},
      {"emptied by the user", KeepsTextElsewhere, {0, 0}, {0, 0, 0, 0, 0, 0}},
      {"a store that keeps nothing", keeps_nothing, {'f', 0}, {'f', 0, 0, 0, 0, 0}},
  };
  for (const auto& test : kCases) {
    driver_.on_route = test.on_route;
    ASSERT_EQ(Edit(Control(1), test.typed), EFI_SUCCESS) << test.what;
    EXPECT_EQ(ValueOf(Control(1)), test.shown) << test.what;
    // The form's refresh asks the store for the question's field alone.
    EXPECT_EQ(RefreshControlValue(Control(1)), EFI_SUCCESS);
    EXPECT_EQ(ValueOf(Control(1)), test.shown) << test.what;
  }
  // The number beside the text still follows the driver, and the text takes no part in a save.
  driver_.stored[6] = 4;
  ReloadDriverStores(driver_.handle);
  EXPECT_EQ(ValueOf(Control(2)), Bytes{4});
  EXPECT_FALSE(IsEditedSinceRead(Control(1).variable_index));
}

// A driver that takes a text from its store as the form is applied and then empties it there, as
// a one-time entry. The box keeps showing the text, but whatever hands the store over later gives
// the driver its own empty field, until the text is typed again.
TEST_F(DriverStoresTest, ATextThatItsDriverTookGoesToItAgainOnlyWhenTypedAgain) {
  EnterWithTextAppliedOnChange({Numeric({3, 1, 7, kInteractive})});
  std::vector<Bytes> taken;
  driver_.on_route = [&](Bytes& stored) {
    if (stored[0] != 0) taken.emplace_back(stored.begin(), stored.begin() + 6);
    KeepsTextElsewhere(stored);
  };
  const Bytes text = {'a', 0, 'b', 0, 0, 0};
  ASSERT_EQ(Edit(Control(1), text), EFI_SUCCESS);
  ASSERT_THAT(taken, ElementsAre(text));
  EXPECT_EQ(ValueOf(Control(1)), text);

  // A number saved with the changes, and one that the form applies.
  ASSERT_EQ(Edit(Control(2), {4}), EFI_SUCCESS);
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  ASSERT_EQ(Edit(Control(3), {5}), EFI_SUCCESS);
  EXPECT_EQ(driver_.routed.size(), 3);
  EXPECT_THAT(driver_.stored, ElementsAre(0, 0, 0, 0, 0, 0, 4, 5));
  EXPECT_THAT(taken, ElementsAre(text));
  EXPECT_EQ(ValueOf(Control(1)), text);

  // Another text that the driver refuses leaves the one shown, and that is no text typed.
  const auto apply_once_changed = driver_.on_callback;
  driver_.on_callback = [](const Call& call) {
    return call.action == EFI_BROWSER_ACTION_CHANGING ? EFI_INVALID_PARAMETER : EFI_SUCCESS;
  };
  EXPECT_EQ(Edit(Control(1), {'c', 0}), EFI_INVALID_PARAMETER);
  EXPECT_EQ(ValueOf(Control(1)), text);
  ASSERT_EQ(Edit(Control(2), {6}), EFI_SUCCESS);
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(driver_.stored[6], 6);
  EXPECT_THAT(taken, ElementsAre(text));

  driver_.on_callback = apply_once_changed;
  ASSERT_EQ(Edit(Control(1), text), EFI_SUCCESS);
  EXPECT_THAT(taken, ElementsAre(text, text));
}

// The driver takes the text as the form is applied, and refuses it once it has changed: it does
// not hold the text, and the box says so.
TEST_F(DriverStoresTest, ATextThatItsDriverRefusesShowsWhatTheDriverHolds) {
  driver_.stored = Bytes(8);
  EnterSetupWith({Form(1, {String({1, 1, 0, kInteractive}, 3), Numeric({2, 1, 6})})});
  front_end_.open_page = Page(1).page_id;
  driver_.on_callback = [](const Call& call) {
    if (call.action == EFI_BROWSER_ACTION_CHANGING) {
      call.request = EFI_BROWSER_ACTION_REQUEST_FORM_APPLY;
      return EFI_SUCCESS;
    }
    return EFI_INVALID_PARAMETER;
  };
  driver_.on_route = KeepsTextElsewhere;
  EXPECT_EQ(Edit(Control(1), {'x', 0, 'y', 0}), EFI_INVALID_PARAMETER);
  EXPECT_EQ(ValueOf(Control(1)), Bytes(6));
  EXPECT_EQ(RefreshControlValue(Control(1)), EFI_SUCCESS);
  EXPECT_EQ(ValueOf(Control(1)), Bytes(6));
  const uint32_t store = Control(1).variable_index;
  EXPECT_FALSE(IsEditedSinceRead(store));

  driver_.stored[6] = 4;
  ReloadDriverStores(driver_.handle);
  EXPECT_THAT(CurrentValues()[store], ElementsAre(0, 0, 0, 0, 0, 0, 4, 0));
}

// The driver took the text as the form was applied, and refuses it when it is offered again while
// changing, as a refresh event of its question offers it: it does not hold the text, and the box
// no longer shows it for it.
TEST_F(DriverStoresTest, ATextThatItsDriverRefusesWhileChangingIsNotShownAsHeld) {
  EnterWithTextAppliedOnChange();
  driver_.on_route = KeepsTextElsewhere;
  const Bytes text = {'x', 0, 'y', 0, 0, 0};
  ASSERT_EQ(Edit(Control(1), text), EFI_SUCCESS);
  ASSERT_EQ(ValueOf(Control(1)), text);

  driver_.on_callback = [](const Call& call) {
    return call.action == EFI_BROWSER_ACTION_CHANGING ? EFI_INVALID_PARAMETER : EFI_SUCCESS;
  };
  EXPECT_EQ(Edit(Control(1)), EFI_INVALID_PARAMETER);
  EXPECT_EQ(ValueOf(Control(1)), Bytes(6));
  EXPECT_EQ(RefreshControlValue(Control(1)), EFI_SUCCESS);
  EXPECT_EQ(ValueOf(Control(1)), Bytes(6));
}

// The board's setup data names a driver's store, so that its place stays when the driver's formset
// goes; another driver's formset with a store of the same GUID and name then takes that place.
TEST_F(DriverStoresTest, AHandedTextShowsInItsOwnStoreOnlyAsFormsetsComeAndGo) {
  SetupData data = BareSetupData();
  data.variables.push_back({.guid = kGuid, .name = u"Store", .size = 8});
  const auto named = static_cast<uint32_t>(data.variables.size() - 1);
  IndexSetupData(std::move(data));
  const auto form = [](const EFI_GUID& formset) {
    return Formset(formset, {VarStore(1, kGuid, "Store", 8),
                             Form(1, {String({1, 1, 0, kInteractive}, 3), Numeric({2, 1, 6})})});
  };
  driver_.stored = other_driver_.stored = Bytes(8);
  Install(driver_, form(kGuid));
  EnterSetup();
  ASSERT_EQ(Control(1).variable_index, named);
  front_end_.open_page = Page(1).page_id;
  AppliesOnChange();
  driver_.on_route = KeepsTextElsewhere;
  ASSERT_EQ(Edit(Control(1), {'a', 0, 'b', 0}), EFI_SUCCESS);
  ASSERT_EQ(ValueOf(Control(1)), Bytes({'a', 0, 'b', 0, 0, 0}));

  machine_.hii().Remove(driver_.handle);
  Install(other_driver_, form(kOtherGuid));
  ApplyPendingFormChanges();
  const SETUP_CONTROL& other = Control(1, kOtherGuid);
  ASSERT_EQ(other.variable_index, named);
  EXPECT_EQ(RefreshControlValue(other), EFI_SUCCESS);
  EXPECT_EQ(ValueOf(other), Bytes(6));
  other_driver_.stored[6] = 4;
  ReloadDriverStores(other_driver_.handle);
  EXPECT_THAT(CurrentValues()[named], ElementsAre(0, 0, 0, 0, 0, 0, 4, 0));
}

TEST_F(DriverStoresTest, AStoreThatAnswersOnlyOnceItsFormIsOpenFollowsItsDriver) {
  driver_.stored = {4, 5, 6};
  driver_.extract_status = EFI_NOT_READY;
  driver_.on_callback = [&](const Call& call) {
    if (call.action == EFI_BROWSER_ACTION_FORM_OPEN) driver_.extract_status = EFI_SUCCESS;
    return EFI_UNSUPPORTED;
  };
  const Bytes seven = Default(0, ValueType::kUint8, {7});
  EnterSetupWith(
      {Form(1, {Numeric({1, 1, 0, kInteractive}, {seven}), Numeric({2, 1, 1}, {seven})})});
  const uint32_t store = Control(1).variable_index;
  EXPECT_THAT(CurrentValues()[store], ElementsAre(7, 7, 0));

  // As setup opens the forms.
  CallbackAllControls(BrowserAction::kFormOpen);
  EXPECT_THAT(CurrentValues()[store], ElementsAre(4, 5, 6));
  driver_.stored[1] = 8;
  ReloadDriverStores(driver_.handle);
  EXPECT_THAT(CurrentValues()[store], ElementsAre(4, 8, 6));
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.routed, testing::IsEmpty());
}

TEST_F(DriverStoresTest, AStoreThatArrivesUnreadableWhileSetupRunsFollowsItsDriver) {
  EnterSetup();
  driver_.stored = {4, 5, 6};
  driver_.extract_status = EFI_NOT_READY;
  Install(driver_,
          Formset(kGuid, {VarStore(1, kGuid, "Store", 3),
                          Form(1, {Numeric({1, 1, 0}, {Default(0, ValueType::kUint8, {7})})})}));
  ApplyPendingFormChanges();
  const uint32_t store = Control(1).variable_index;
  EXPECT_EQ(ValueOf(Control(1)), Bytes{7});

  driver_.extract_status = EFI_SUCCESS;
  ReloadDriverStores(driver_.handle);
  EXPECT_THAT(CurrentValues()[store], ElementsAre(4, 5, 6));
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.routed, testing::IsEmpty());
}

// The defaults that stand in for a store that its driver never answers for are no edit.
TEST_F(DriverStoresTest, ASaveHandsOverOnlyAStoreThatWasEditedSinceItWasRead) {
  driver_.extract_status = EFI_NOT_READY;
  EnterSetupWith({Form(1, {Numeric({1, 1, 0}, {Default(0, ValueType::kUint8, {7})})})});
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.routed, testing::IsEmpty());

  Edit(Control(1), {3});
  for (int save = 0; save < 2; ++save) EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  ASSERT_EQ(driver_.routed.size(), 1);
  EXPECT_THAT(driver_.stored, ElementsAre(3, 0, 0));
}

TEST_F(DriverStoresTest, ADriverThatAnswersFromTheBrowsersDataIsHandedTheEdit) {
  driver_.ExtractConfig = ExtractFromBrowser;
  EnterSetupWith({Form(1, {Numeric({1, 1, 0, kInteractive}), Numeric({2, 1, 1})})});
  const uint32_t store = Control(1).variable_index;
  driver_.on_callback = [](const Call&) { return EFI_SUCCESS; };
  Edit(Control(1), {5});
  EXPECT_THAT(CurrentValues()[store], ElementsAre(5, 0, 0));

  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.stored, ElementsAre(5, 0, 0));
  EXPECT_THAT(CurrentValues()[store], ElementsAre(5, 0, 0));
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_EQ(driver_.routed.size(), 1);
}

// While a store is first read the browser has no copy of it to give: the form's defaults, taken
// for the driver's own values, would be shown and then saved over them.
TEST_F(DriverStoresTest, ADriverThatAnswersFromTheBrowsersDataIsFirstReadForItsOwnValues) {
  driver_.ExtractConfig = ExtractFromBrowser;
  driver_.stored = {4, 5, 6};
  const Bytes seven = Default(0, ValueType::kUint8, {7});
  EnterSetupWith(
      {Form(1, {Numeric({1, 1, 0, kInteractive}, {seven}), Numeric({2, 1, 1}, {seven})})});
  const uint32_t store = Control(1).variable_index;
  EXPECT_THAT(CurrentValues()[store], ElementsAre(4, 5, 6));

  driver_.on_callback = [](const Call&) { return EFI_SUCCESS; };
  Edit(Control(1), {9});
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  EXPECT_THAT(driver_.stored, ElementsAre(9, 5, 6));
}

TEST_F(DriverStoresTest, BrowserCallbackFindsAStoreByTheNameItsDriverAnswersFor) {
  EnterSetupWith({Form(1, {Numeric({1, 1, 0}), Numeric({2, 1, 1}),
                           QuestionCode(Op::kAction, {kButton, 0, 0, kInteractive}, {})})});
  const uint32_t store = Control(1).variable_index;
  // As a read under the name that the forms declare would have taught it.
  VariableList()[store].config_name = u"Config";
  std::u16string change = u"OFFSET=1&WIDTH=1&VALUE=07";
  EFI_STATUS answer = EFI_NOT_STARTED;
  PressButton(EFI_BROWSER_ACTION_REQUEST_NONE, [&] {
    auto& browser = FormBrowserInterface();
    size_t size = (change.size() + 1) * sizeof(char16_t);
    answer = browser.BrowserCallback(&browser, &size, change.data(), false, &kGuid, u"Config");
  });
  EXPECT_EQ(answer, EFI_SUCCESS);
  EXPECT_THAT(CurrentValues()[store], ElementsAre(0, 7, 0));
}

// Form 1 reaches form 2; form 3 is apart. The driver asks for them while it is called with others,
// as when the forms open, so that its stores are read again only once it is done.
TEST_F(DriverStoresTest, AFormsOwnSubmitOrDiscardReadsItsStoresAgain) {
  driver_.stored = {1, 2, 3};
  EnterSetupWith({
      Form(1, {Numeric({1, 1, 0}), Ref({}, 2),
               QuestionCode(Op::kAction, {kButton, 0, 0, kInteractive}, {})}),
      Form(2, {Numeric({2, 1, 1})}),
      Form(3, {Numeric({3, 1, 2})}),
  });
  const uint32_t store = Control(1).variable_index;
  front_end_.open_page = Page(1).page_id;
  const DriverCallBatch batch;

  // What the driver changed before the submit is not undone by it, and what it makes of what it
  // is handed shows.
  Edit(Control(1), {5});
  driver_.on_route = [](Bytes& stored) { stored[0] *= 2; };
  PressButton(EFI_BROWSER_ACTION_REQUEST_FORM_APPLY, [&] { driver_.stored[1] = 8; });
  EXPECT_THAT(driver_.stored, ElementsAre(10, 8, 3));
  EXPECT_THAT(CurrentValues()[store], ElementsAre(10, 8, 3));

  // A discard shows what the driver holds, also outside the form.
  PressButton(EFI_BROWSER_ACTION_REQUEST_FORM_DISCARD, [&] { driver_.stored = {4, 5, 6}; });
  EXPECT_THAT(CurrentValues()[store], ElementsAre(4, 5, 6));
}

// Binding the forms to find the password's defaults opens them as setup does: what a driver hands
// over as its form opens is not lost to the loading of values.
TEST_F(DriverStoresTest, ThePasswordsDefaultsKeepWhatADriverHandsOverAsItsFormOpens) {
  driver_.stored = {1, 2, 3};
  Install(driver_, Formset(kGuid, {VarStore(1, kGuid, "Store", 3),
                                   Form(1, {Numeric({1, 1, 0, kInteractive})})}));
  std::u16string change = u"OFFSET=1&WIDTH=1&VALUE=07";
  driver_.on_callback = [&](const Call& call) {
    if (call.action != EFI_BROWSER_ACTION_FORM_OPEN) return EFI_UNSUPPORTED;
    auto& browser = FormBrowserInterface();
    size_t size = (change.size() + 1) * sizeof(char16_t);
    return browser.BrowserCallback(&browser, &size, change.data(), false, &kGuid, u"Store");
  };
  engine::InitPasswordVariable();
  EXPECT_THAT(CurrentValues()[*FindVariable(u"Store", kGuid)], ElementsAre(1, 7, 3));
}

TEST_F(DriverStoresTest, AFormsSubmitThatCannotReachItsDriverSaysSo) {
  driver_.extract_status = EFI_NOT_READY;
  EnterSetupWith({Form(
      1, {Numeric({1, 1, 0}), QuestionCode(Op::kAction, {kButton, 0, 0, kInteractive}, {})})});
  front_end_.open_page = Page(1).page_id;
  PressButton(EFI_BROWSER_ACTION_REQUEST_FORM_SUBMIT_EXIT, [] {});
  EXPECT_EQ(front_end_.save_error, EFI_SUCCESS) << "nothing was edited";
  EXPECT_FALSE(front_end_.open_page);

  front_end_.open_page = Page(1).page_id;
  Edit(Control(1), {5});
  PressButton(EFI_BROWSER_ACTION_REQUEST_FORM_SUBMIT_EXIT, [] {});
  EXPECT_EQ(front_end_.save_error, EFI_NOT_READY);
  EXPECT_TRUE(front_end_.open_page);
}

}  // namespace
