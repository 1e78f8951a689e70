// A driver that rebuilds its form while setup runs, as the stock drivers do with their lists.

#include "tests/host/browser/browser_test.h"

namespace {

using namespace forms;
using namespace ifr;
using testing::ElementsAre;
using Call = TestDriver::Call;
using FormChangesTest = BrowserTest;

// Questions without a store, numbered by the row that they are on, as a driver lists its disks.
enum : uint16_t { kFirstRow = 0x100, kSecondRow, kDefaultOn };

Bytes RowCheckbox(uint16_t id, bool is_on_by_default = false) {
  return QuestionCode(Op::kCheckbox, {.id = id, .flags = EFI_IFR_FLAG_CALLBACK},
                      {is_on_by_default ? EFI_IFR_CHECKBOX_DEFAULT : uint8_t{0}});
}

TEST_F(FormChangesTest, ARebuiltFormTakesNoValueFromTheQuestionThatHadItsIdBefore) {
  driver_.stored = {1, 2, 3};
  const Bytes stored_number = Numeric({1, 1, 0});
  EnterSetupWith({Form(1, {stored_number, RowCheckbox(kFirstRow), RowCheckbox(kSecondRow),
                           RowCheckbox(kDefaultOn, true)})});
  front_end_.open_page = Page(1).page_id;
  Edit(Control(1), {7});
  Edit(Control(kFirstRow), {1});
  Edit(Control(kDefaultOn), {0});
  ASSERT_EQ(ValueOf(Control(kFirstRow)), Bytes{1});

  // The ticked row is gone: the one below it moves up and takes its id, and a new one follows.
  std::vector<uint16_t> retrieved;
  driver_.on_callback = [&](const Call& call) {
    if (call.action != EFI_BROWSER_ACTION_RETRIEVE) return EFI_UNSUPPORTED;
    retrieved.push_back(call.question);
    if (call.question != kSecondRow) return EFI_UNSUPPORTED;
    call.value.b = true;
    return EFI_SUCCESS;
  };
  const Bytes rebuilt = Formset(
      kGuid, {VarStore(1, kGuid, "Store", 3),
              Form(1, {stored_number, RowCheckbox(kFirstRow), RowCheckbox(kSecondRow),
                       RowCheckbox(kDefaultOn, true)})});
  machine_.hii().Update(driver_.handle, {.packages = {rebuilt}});
  ApplyPendingFormChanges();

  EXPECT_EQ(front_end_.open_page, Page(1).page_id);
  EXPECT_EQ(ValueOf(Control(1)), Bytes{7}) << "a store keeps its edits";
  EXPECT_EQ(ValueOf(Control(kFirstRow)), Bytes{0}) << "its default";
  EXPECT_EQ(ValueOf(Control(kSecondRow)), Bytes{1}) << "what its driver retrieved";
  EXPECT_EQ(ValueOf(Control(kDefaultOn)), Bytes{1}) << "its default";
  EXPECT_THAT(retrieved, ElementsAre(kFirstRow, kSecondRow, kDefaultOn));
}

}  // namespace
