// A driver that rebuilds its form while setup runs, as the stock drivers do with their lists.

#include "tests/host/browser/browser_test.h"

namespace {

using namespace forms;
using namespace ifr;
using testing::ElementsAre;
using Call = TestDriver::Call;
using FormChangesTest = BrowserTest;

// Questions without a store. The rows of a list are numbered by the row that they are on, as a
// driver lists its disks; the last one stays what it was, as a mode switch above the list.
enum : uint16_t { kFirstRow = 0x100, kSecondRow, kThirdRow, kMode };

Bytes Storeless(uint16_t id, uint16_t prompt, bool is_on_by_default = false) {
  return QuestionCode(Op::kCheckbox, {.id = id, .flags = EFI_IFR_FLAG_CALLBACK, .prompt = prompt},
                      {is_on_by_default ? EFI_IFR_CHECKBOX_DEFAULT : uint8_t{0}});
}

TEST_F(FormChangesTest, ARebuiltFormTakesNoValueFromTheQuestionThatHadItsIdBefore) {
  driver_.stored = {1, 2, 3};
  const Bytes stored_number = Numeric({1, 1, 0, EFI_IFR_FLAG_CALLBACK});
  EnterSetupWith(
      {Form(1, {stored_number, Storeless(kFirstRow, kHello), Storeless(kSecondRow, kMessage),
                Storeless(kThirdRow, 1), Storeless(kMode, 0)})});
  front_end_.open_page = Page(1).page_id;
  Edit(Control(1), {7});
  Edit(Control(kFirstRow), {1});
  Edit(Control(kMode), {1});

  // Each row moves up one, so that every id names another row. For its stored question the driver
  // answers as if its form had just been opened.
  std::vector<uint16_t> retrieved;
  driver_.on_callback = [&](const Call& call) {
    if (call.action != EFI_BROWSER_ACTION_RETRIEVE) return EFI_UNSUPPORTED;
    retrieved.push_back(call.question);
    if (call.question == 1) call.value.u8 = 9;
    if (call.question == kThirdRow) call.value.b = true;
    return call.question == 1 || call.question == kThirdRow ? EFI_SUCCESS : EFI_UNSUPPORTED;
  };
  const Bytes rebuilt = Formset(
      kGuid,
      {VarStore(1, kGuid, "Store", 3),
       Form(1, {stored_number, Storeless(kFirstRow, kMessage), Storeless(kSecondRow, 1, true),
                Storeless(kThirdRow, kHello), Storeless(kMode, 0)})});
  machine_.hii().Update(driver_.handle, {.packages = {rebuilt}});
  ApplyPendingFormChanges();

  EXPECT_EQ(front_end_.open_page, Page(1).page_id);
  EXPECT_EQ(ValueOf(Control(1)), Bytes{7}) << "its store, with the edit";
  EXPECT_EQ(ValueOf(Control(kFirstRow)), Bytes{0}) << "its default, not the old row's tick";
  EXPECT_EQ(ValueOf(Control(kSecondRow)), Bytes{1}) << "its default";
  EXPECT_EQ(ValueOf(Control(kThirdRow)), Bytes{1}) << "what its driver retrieved";
  EXPECT_EQ(ValueOf(Control(kMode)), Bytes{1}) << "the same question";
  EXPECT_THAT(retrieved, ElementsAre(kFirstRow, kSecondRow, kThirdRow));
}

// The rows of a list of disks, all called alike: a row's id and prompt cannot tell it from the
// others, so none of them carries its tick through a rebuild.
TEST_F(FormChangesTest, RowsThatShareAPromptStartAfreshWhenTheirFormIsRebuilt) {
  const Bytes mode = Storeless(kMode, kMessage);
  EnterSetupWith({Form(1, {Storeless(kFirstRow, kHello), Storeless(kSecondRow, kHello), mode})});
  const auto rebuild = [&](const ifr::Items& rows) {
    ifr::Items items = rows;
    items.push_back(mode);
    machine_.hii().Update(
        driver_.handle,
        {.packages = {Formset(kGuid, {VarStore(1, kGuid, "Store", 3), Form(1, items)})}});
    ApplyPendingFormChanges();
  };
  Edit(Control(kFirstRow), {1});
  Edit(Control(kMode), {1});

  // The first disk is removed, and the second takes its row.
  rebuild({Storeless(kFirstRow, kHello)});
  EXPECT_EQ(ValueOf(Control(kFirstRow)), Bytes{0}) << "the removed row's tick";
  EXPECT_EQ(ValueOf(Control(kMode)), Bytes{1}) << "a prompt of its own";

  // Alone in the list, the row is the same row; not once another is listed above it.
  Edit(Control(kFirstRow), {1});
  rebuild({Storeless(kFirstRow, kHello)});
  EXPECT_EQ(ValueOf(Control(kFirstRow)), Bytes{1});
  rebuild({Storeless(kFirstRow, kHello), Storeless(kSecondRow, kHello)});
  EXPECT_EQ(ValueOf(Control(kFirstRow)), Bytes{0}) << "the new disk's row";
  EXPECT_EQ(ValueOf(Control(kSecondRow)), Bytes{0});
  EXPECT_EQ(ValueOf(Control(kMode)), Bytes{1});
}

}  // namespace
