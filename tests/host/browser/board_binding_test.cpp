// Binding with the board's own setup data and forms, and the sample card coming and going.

#include <fstream>
#include <iterator>
#include <map>

#include "board/forms/formset.h"
#include "board/forms/setup_forms.h"
#include "board/sample_driver/card.h"
#include "board/sample_driver/sample_driver.h"
#include "engine/saving/save_changes.h"
#include "forms/binding/page_links.h"
#include "forms/driver_health/health_pages.h"
#include "forms/questions/special_items.h"
#include "platform/base/text.h"
#include "platform/hii/strings.h"
#include "tests/fake/folders.h"
#include "tests/host/browser/browser_test.h"

namespace {

using namespace forms;
using testing::ElementsAre;
namespace sample = board::sample;

constexpr EFI_GUID kBoard = board::formset::kFormsetGuid;
constexpr EFI_GUID kCard = sample::kFormsetGuid;

class BoardBindingTest : public BrowserTest {
 protected:
  void SetUp() override {
    std::ifstream file{fake::BuildPath("generated/board/setup_data.bin"), std::ios::binary};
    auto data = ParseSetupData(Bytes{std::istreambuf_iterator<char>{file}, {}});
    ASSERT_TRUE(data);
    IndexSetupData(std::move(*data));
    ASSERT_EQ(board::CreateSetupVariables(), EFI_SUCCESS);
    ASSERT_EQ(board::InstallSetupForms(), EFI_SUCCESS);
  }

  static uint64_t CachedPageCount() {
    return FromBytes<uint64_t>(CopyCachedValue(kDynamicPageCountIndex));
  }

  static const SETUP_CONTROL& CardControl(std::u16string_view prompt) {
    for (const SETUP_CONTROL& control : Page(1, kCard).controls) {
      if (GetLocalizedString(control.handle, control.prompt) == prompt) return control;
    }
    ADD_FAILURE() << "the card has no control " << Utf8(prompt);
    return kNoControl;
  }

  // What the user would notice of each of the board's controls, by form id.
  static std::map<uint16_t, std::vector<std::string>> DescribeBoard() {
    std::map<uint16_t, std::vector<std::string>> forms;
    for (const SETUP_PAGE& page : PageList()) {
      EXPECT_EQ(&page, &PageList().at(page.page_id));
      if (page.handle != board::SetupFormsHandle()) continue;
      for (const SETUP_CONTROL& control : page.controls) {
        if (control.type == CONTROL_TYPE_NONE) continue;
        const SETUP_PAGE* const target = GetPageByIndex(control.destination_page);
        const bool is_stored = HasStoredValue(control) && !control.entry_offset;
        forms[page.form_id].push_back(testing::PrintToString(std::tuple{
            control.type, control.prompt, target != nullptr ? target->form_id : page.form_id,
            is_stored ? control.variable_index : 0, GetSpecialItemValue(control),
            EvaluateConditionFor(control, control.condition, control.opcode)}));
      }
    }
    return forms;
  }
};

TEST_F(BoardBindingTest, AChangedPackageIsParsedIntoTheSamePages) {
  ASSERT_EQ(board::InstallSampleDriver(), EFI_SUCCESS);
  EnterSetup();
  const auto compiled = DescribeBoard();
  const size_t page_count = PageList().size();
  EXPECT_NE(Page(10004, kBoard).controls.at(0).opcode_offset, 0);
  EXPECT_EQ(CachedPageCount(), 1);
  EXPECT_NE(DynamicRootPage(), kRootPage);
  EXPECT_EQ(Page(1, kCard).parent_id, DynamicRootPage());

  UnbindSetupPages();
  EXPECT_EQ(machine_.hii().live_registrations(), 0);
  Bytes& package = machine_.hii().Find(board::SetupFormsHandle())->packages.at(0);
  package =
      ifr::Package(EFI_HII_PACKAGE_FORMS, ifr::Join({{package.begin() + 4, package.end()}, {0}}));
  EnterSetup();
  EXPECT_EQ(Page(10004, kBoard).controls.at(0).opcode_offset, 0);
  EXPECT_EQ(DescribeBoard(), compiled);
  EXPECT_EQ(PageList().size(), page_count);
  EXPECT_EQ(CachedPageCount(), 1);
  EXPECT_EQ(Page(1, kCard).parent_id, DynamicRootPage());
}

TEST_F(BoardBindingTest, ACardPluggedInLaterKeepsItsValuesAndSavesNewOnes) {
  sample::Eeprom eeprom = sample::ReadEeprom();
  eeprom.cache.mode = 2;
  eeprom.light = 2;
  ASSERT_EQ(sample::WriteEeprom(eeprom), EFI_SUCCESS);
  EnterSetup();
  ASSERT_EQ(board::InstallSampleDriver(), EFI_SUCCESS);
  EXPECT_EQ(CachedPageCount(), 0);
  ApplyPendingFormChanges();
  EXPECT_EQ(CachedPageCount(), 1);
  EXPECT_EQ(ValueOf(CardControl(u"Cache Mode")), Bytes{2});
  EXPECT_EQ(ValueOf(CardControl(u"Activity Light")), Bytes{2});
  EXPECT_EQ(Ucs2FromBytes(ValueOf(CardControl(u"Card Label"))), u"Cache 1");

  Edit(CardControl(u"Cache Mode"), {0});
  Edit(CardControl(u"Card Label"), ToVector(BytesOf(u"Scratch")));
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);
  eeprom = sample::ReadEeprom();
  EXPECT_EQ(eeprom.cache.mode, 0);
  EXPECT_EQ(eeprom.cache.read_ahead, 0) << "the card's callback switches it off with the cache";
  EXPECT_EQ(Ucs2FromBytes(eeprom.label), u"Scratch");
}

TEST_F(BoardBindingTest, TheCardRefreshesGrowsAndGoes) {
  ASSERT_EQ(board::InstallSampleDriver(), EFI_SUCCESS);
  const size_t events_before = machine_.events().live_events();
  EnterSetup();
  const uint16_t top_page = Page(1, kCard).page_id;
  front_end_.open_page = top_page;

  Edit(CardControl(u"Cache Mode"), {2});
  Edit(CardControl(u"Run Self Test"));
  const size_t variables = VariableList().size();
  ApplyPendingFormChanges();
  EXPECT_EQ(CardControl(u"Self Test Results").destination_page, Page(2, kCard).page_id);
  EXPECT_EQ(Page(2, kCard).parent_id, top_page);
  EXPECT_THAT(front_end_.retired, ElementsAre(top_page));
  EXPECT_EQ(front_end_.open_page, top_page);
  EXPECT_EQ(ValueOf(CardControl(u"Cache Mode")), Bytes{2});
  EXPECT_EQ(VariableList().size(), variables);
  EXPECT_EQ(CachedPageCount(), 1);

  // What the card changed in its store during the callback shows at once.
  Edit(CardControl(u"Flush Cache"));
  EXPECT_THAT(ValueOf(CardControl(u"Unwritten Data (MB)")), ElementsAre(0, 0));
  ApplyPendingFormChanges();
  EXPECT_THAT(ValueOf(CardControl(u"Unwritten Data (MB)")), ElementsAre(0, 0));

  // Neither the card's check nor its edits may stand in the way of a save once it has gone.
  Edit(CardControl(u"Cache Size (MB)"), {100});
  EXPECT_EQ(engine::SaveChanges(), EFI_ABORTED);
  board::RemoveSampleDriver();
  ApplyPendingFormChanges();
  EXPECT_EQ(CachedPageCount(), 0);
  EXPECT_EQ(front_end_.open_page, DynamicRootPage());
  EXPECT_EQ(machine_.events().live_events(), events_before);
  EXPECT_EQ(engine::SaveChanges(), EFI_SUCCESS);

  // One that comes and goes between two turns of the main loop leaves no trace.
  const size_t pages = PageList().size();
  ASSERT_EQ(board::InstallSampleDriver(), EFI_SUCCESS);
  board::RemoveSampleDriver();
  ApplyPendingFormChanges();
  EXPECT_EQ(PageList().size(), pages);
}

TEST_F(BoardBindingTest, TheCardIsHealthyOnceRepaired) {
  ASSERT_EQ(board::InstallSampleDriver(), EFI_SUCCESS);
  ASSERT_EQ(RefreshDriverHealthControllers(0), EFI_SUCCESS);
  EXPECT_EQ(GetDriverHealthControllerText(0), u"TAVO Cache Card CC-512     Repair Required");
  SETUP_CONTROL row;
  ProcessDriverHealthController(row, 0);
  EXPECT_EQ(GetDriverHealthControllerText(0), u"TAVO Cache Card CC-512     Healthy");
}

}  // namespace
