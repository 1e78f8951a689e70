#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "engine/front_end.h"
#include "engine/hooks/hook_table.h"
#include "engine/post/boot_menu_list.h"
#include "engine/run_state.h"
#include "forms/model/setup_model.h"
#include "platform/base/byte_writer.h"
#include "platform/protocols/cmos_notice.h"
#include "platform/protocols/fast_boot.h"
#include "platform/protocols/post_signals.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/global_variables.h"
#include "tests/support/driver_machine.h"
#include "tests/support/printers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Loader = fake::DriverMachine::Loader;
using Options = std::vector<uint16_t>;

constexpr uint16_t kWaitForEver = 0xFFFF;

// Stands in for the graphical setup: notes the state in which it is entered, and leaves at once.
class RecordingFrontEnd final : public FrontEnd {
 public:
  EFI_STATUS EnterGraphicalSetup() override {
    entries.push_back(GetEngineState());
    SetEnterSetupFlag(false);
    if (inside) inside();
    return EFI_SUCCESS;
  }

  std::vector<EngineState> entries;
  std::function<void()> inside;
};

class PostAndBootTest : public testing::Test {
 protected:
  PostAndBootTest() {
    machine_.SetLogoMode(LogoMode::kText);
    machine_.SetTimeout(3);
  }

  void StartPost() { machine_.StartPost(&setup_); }

  Options RunToEnd() {
    EXPECT_TRUE(machine_.RunToEnd());
    return machine_.booted();
  }

  void StoreFlow(BootFlow flow, const VariableId& id = kBootFlowVariable) {
    machine_.variables().Set(id, BytesOf(flow), kVolatile);
  }

  void BindControlF1(uint16_t option, const Bytes& option_value) {
    const uint32_t crc = crc32(0, option_value.data(), option_value.size());
    machine_.variables().Set(
        {u"Key0000", kGlobalVariableGuid},
        ByteWriter{}.U32(0x40000200).U32(crc).U16(option).U16(0).U16(SCAN_F1).U16(0).U16(0).View());
  }

  fake::DriverMachine machine_;
  RecordingFrontEnd setup_;
};

TEST_F(PostAndBootTest, TheTimeoutIsTenSecondsUnlessAnotherIsStored) {
  machine_.AddBootOption(1);
  const std::pair<std::optional<uint16_t>, fake::Duration> cases[] = {
      {std::nullopt, 10s}, {0, 0s}, {2, 2s}};
  for (const auto& [stored, wait] : cases) {
    stored ? machine_.SetTimeout(*stored) : machine_.EraseTimeout();
    machine_.PowerCycle();
    const fake::Duration start = machine_.now();
    StartPost();
    RunToEnd();
    EXPECT_GE(machine_.now() - start, wait);
    EXPECT_LT(machine_.now() - start, wait + 200ms);
  }
  EXPECT_EQ(machine_.booted(), (Options{1, 1, 1}));
}

TEST_F(PostAndBootTest, AnEndlessWaitEndsOnlyWithARequest) {
  machine_.SetTimeout(kWaitForEver);
  machine_.AddBootOption(1);
  for (const fake::Key key : {fake::Key{SCAN_DELETE}, fake::Key{SCAN_F2}, fake::Key{u'.'}}) {
    machine_.PowerCycle();
    setup_.entries.clear();
    StartPost();
    machine_.Press({fake::kEnter, fake::Key{SCAN_F2, EFI_LEFT_CONTROL_PRESSED}});
    machine_.RunFor(11s);
    EXPECT_TRUE(machine_.running() && setup_.entries.empty());
    machine_.Press(key);
    RunToEnd();
    EXPECT_EQ(setup_.entries, std::vector{ENGINE_STATE_ENTERING_SETUP});
  }
}

TEST_F(PostAndBootTest, BootNextComesFirstAndOnlyOnce) {
  machine_.AddBootOption(1);
  machine_.AddBootOption(2, Loader::kFails);
  machine_.variables().Set(kBootNextVariable, BytesOf(uint16_t{2}));
  StartPost();
  EXPECT_EQ(RunToEnd(), (Options{2, 1}));
  EXPECT_FALSE(machine_.variables().Contains(kBootNextVariable));
}

TEST_F(PostAndBootTest, WhenNothingBootsSetupIsEnteredAndTheOptionsAreTriedAgain) {
  machine_.AddBootOption(1, Loader::kFails);
  machine_.AddBootOption(2, Loader::kTakesOver, 0);
  machine_.AddBootOption(3, Loader::kFails);
  setup_.inside = [&] {
    EXPECT_EQ(machine_.services().ShowPostText(u"text"), EFI_UNSUPPORTED);
    if (setup_.entries.size() == 2) machine_.Halt();
  };
  StartPost();
  EXPECT_EQ(RunToEnd(), (Options{1, 3, 1, 3}));
  EXPECT_EQ(std::ranges::count(machine_.handles().installations(), FIRST_BOOT_ATTEMPT_SIGNAL), 1);
}

TEST_F(PostAndBootTest, UserAccessNeverEntersSetup) {
  machine_.SetPasswords(u"USER", u"ADMIN");
  machine_.AddBootOption(1, Loader::kFails);
  StartPost();
  machine_.Type(u"user\r");
  machine_.Press(SCAN_DELETE);
  machine_.RunFor(2s);
  EXPECT_GT(machine_.booted().size(), 1U);
  EXPECT_TRUE(setup_.entries.empty());
}

TEST_F(PostAndBootTest, F8AsksOnceForTheBootMenuUnlessItIsWithheld) {
  machine_.AddBootOption(1);
  StartPost();
  machine_.Press({SCAN_F8, SCAN_F8});
  RunToEnd();
  EXPECT_EQ(setup_.entries, std::vector{ENGINE_STATE_BOOT_MENU});
  const std::u16string& shown = machine_.console().transcript();
  ASSERT_NE(shown.find(u"Entering Boot Menu..."), std::u16string::npos);
  EXPECT_EQ(shown.find(u"Entering"), shown.rfind(u"Entering"));

  machine_.SetSetupByte(&SetupVariable::boot_menu_disabled, 1);
  machine_.PowerCycle();
  StartPost();
  machine_.Press(SCAN_F8);
  EXPECT_EQ(RunToEnd(), (Options{1, 1}));
  EXPECT_EQ(setup_.entries.size(), 1U);
}

// F8 answers an endless wait whenever during POST it comes, as any request does: where the menu is
// withheld, the boot goes on at once, also when the key came before the wait began.
TEST_F(PostAndBootTest, F8WithTheMenuWithheldEndsAnEndlessWaitWheneverItComes) {
  machine_.SetTimeout(kWaitForEver);
  machine_.SetSetupByte(&SetupVariable::boot_menu_disabled, 1);
  machine_.AddBootOption(1);
  for (const bool before_the_wait : {true, false}) {
    SCOPED_TRACE(before_the_wait ? "before the wait" : "during the wait");
    machine_.PowerCycle();
    const size_t boots = machine_.booted().size();
    if (before_the_wait) machine_.keyboard().Strike(SCAN_F8);
    StartPost();
    if (!before_the_wait) {
      machine_.RunFor(5s);
      ASSERT_EQ(machine_.booted().size(), boots);
      machine_.Press(SCAN_F8);
    }
    machine_.RunFor(1s);
    EXPECT_EQ(machine_.booted().size(), boots + 1);
    EXPECT_TRUE(setup_.entries.empty());
  }
}

TEST_F(PostAndBootTest, TheBootMenuNeverFallsBackToHiddenOrDisabledOptions) {
  machine_.AddBootOption(1, Loader::kTakesOver, LOAD_OPTION_ACTIVE | LOAD_OPTION_HIDDEN);
  machine_.AddBootOption(2, Loader::kTakesOver, 0);
  for (const uint16_t number : {3, 4, 5}) machine_.AddBootOption(number, Loader::kFails);
  machine_.variables().Set(kBootOrderVariable, ByteWriter{}.U16(5).U16(3).U16(4).View());
  setup_.inside = [&] {
    ASSERT_EQ(PrepareBootMenu(), EFI_SUCCESS);
    RunHook(HOOK_BOOT_MENU_CHOSEN);  // As after Escape.
    ChooseBootMenuEntry(3);
    RunHook(HOOK_BOOT_MENU_CHOSEN);
    machine_.Halt();
  };
  StartPost();
  machine_.Press(SCAN_F8);
  EXPECT_EQ(RunToEnd(), (Options{5, 3, 4, 4, 3, 5}));
}

TEST_F(PostAndBootTest, ABoundKeyBootsItsOptionUnlessThatHasChanged) {
  machine_.AddBootOption(1);
  BindControlF1(2, machine_.AddBootOption(2));
  const auto boot_with_key = [&] {
    machine_.PowerCycle();
    StartPost();
    machine_.Press(fake::Key{SCAN_F1, EFI_RIGHT_CONTROL_PRESSED});
    return RunToEnd().back();
  };
  EXPECT_EQ(boot_with_key(), 2);
  BindControlF1(2, {0xFF});
  EXPECT_EQ(boot_with_key(), 1);
}

TEST_F(PostAndBootTest, AnUnsupportedImageBehindAKeyDoesNotForbidBooting) {
  machine_.AddBootOption(1);
  const auto unsupported = [](EFI_HANDLE) { return EFI_UNSUPPORTED; };
  constexpr EFI_GUID kFile{.data1 = 3};
  machine_.firmware().main().AddSection(kFile,
                                        {EFI_SECTION_PE32, machine_.images().Add({unsupported})});
  const Bytes option = SerializeLoadOption({.path = machine_.firmware().main().PathOf(kFile)});
  machine_.variables().Set({u"Boot0003", kGlobalVariableGuid}, option);
  BindControlF1(3, option);

  machine_.keyboard().Strike({SCAN_F1, EFI_LEFT_CONTROL_PRESSED});
  StartPost();
  EXPECT_EQ(RunToEnd(), Options{1});
  EXPECT_EQ(machine_.images().started().size(), 2U);
}

TEST_F(PostAndBootTest, RequestsLeftForThisBootOpenSetupAtTheStartPage) {
  machine_.AddBootOption(1);
  machine_.SetTimeout(kWaitForEver);
  setup_.inside = [] { EXPECT_EQ(forms::PageList()[StartPageIndex()].form_id, 10004); };
  for (const VariableId& request :
       {kOsIndicationsVariable, kWizardRaidFlagVariable, kEnterLumoUpdateVariable}) {
    machine_.variables().Set(request, Bytes{1});
    machine_.PowerCycle();
    StartPost();
    RunToEnd();
    machine_.variables().Erase(request);
  }
  EXPECT_EQ(setup_.entries.size(), 3U);
}

TEST_F(PostAndBootTest, TheTpmsFlowOverridesAndMayForbidBooting) {
  machine_.AddBootOption(1);
  StoreFlow(BOOT_FLOW_RETRY);
  StoreFlow(BOOT_FLOW_ERROR_PAGE, kTpmBootFlowVariable);
  StartPost();
  machine_.RunFor(5s);
  machine_.Press(SCAN_DELETE);
  machine_.RunFor(1s);
  EXPECT_GT(setup_.entries.size(), 1U);
  EXPECT_TRUE(machine_.booted().empty());
}

TEST_F(PostAndBootTest, TheRetryFlowSaysThatThereIsNoOptionAndWaitsForAKey) {
  StoreFlow(BOOT_FLOW_RETRY);
  setup_.inside = [&] { machine_.Halt(); };
  StartPost();
  EXPECT_TRUE(machine_.console().Shows(u"No option to boot to."));
  machine_.Press(fake::kEnter);
  machine_.RunFor(1s);
  EXPECT_TRUE(setup_.entries.empty());
  machine_.Press(SCAN_F2);
  EXPECT_EQ(setup_.entries.size(), 1U);
}

TEST_F(PostAndBootTest, ANestedCallShowsSetupAndReturns) {
  machine_.AddBootOption(1);
  StartPost();
  EXPECT_EQ(machine_.Call([&] { return machine_.services().RunPostAndBoot(); }), EFI_SUCCESS);
  EXPECT_EQ(setup_.entries.size(), 1U);
  EXPECT_EQ(RunToEnd(), Options{1});
}

struct CmosNotice {
  static EFI_STATUS EFIAPI Show(uint8_t*) { return CMOS_NOTICE_PROTOCOL::kEnterSetup; }
  static void EFIAPI Refresh() {}
  static EFI_STATUS EFIAPI Check(CMOS_NOTICE_PROTOCOL*) { return EFI_SUCCESS; }

  CMOS_NOTICE_PROTOCOL notice{.notice_due = 1, .ShowNotice = Show, .Refresh = Refresh};
  CMOS_NOTICE_CHECK_PROTOCOL check{Check};
};

TEST_F(PostAndBootTest, TheCmosNoticeCanLeadIntoSetupAndIsThenDone) {
  CmosNotice cmos;
  machine_.handles().Install(&cmos.notice);
  machine_.handles().Install(&cmos.check);
  machine_.variables().Set(kCmosFailFlagVariable, Bytes{7, 1});
  machine_.AddBootOption(1);
  StartPost();
  RunToEnd();
  EXPECT_EQ(setup_.entries.size(), 1U);
  EXPECT_EQ(machine_.variables().Get(kCmosFailFlagVariable), (Bytes{7, 0}));
}

class FastBootTest : public PostAndBootTest {
 protected:
  FastBootTest() {
    launches = 0;
    machine_.handles().Install(&protocol_);
    machine_.AddBootOption(1);
    StoreFlow(BOOT_FLOW_FIRST_OPTION_ONLY);
  }

  ~FastBootTest() override { EXPECT_EQ(machine_.variables().Get<uint32_t>(kBootFlowVariable), 0U); }

  static EFI_STATUS EFIAPI Launch() {
    ++launches;
    return EFI_NO_MEDIA;
  }

  static inline int launches;
  FAST_BOOT_PROTOCOL protocol_{Launch};
};

TEST_F(FastBootTest, MakesOneAttemptWithoutWaitingAndTheNextCallBootsNormally) {
  StartPost();
  ASSERT_TRUE(machine_.RunToEnd(2s));
  EXPECT_EQ(machine_.post_result(), EFI_NO_MEDIA);
  EXPECT_EQ(launches, 1);

  StartPost();
  EXPECT_EQ(RunToEnd(), Options{1});
}

TEST_F(FastBootTest, IsRefusedAfterAKeyThatWasStillInTheController) {
  machine_.clock().After(500ms, [&] { machine_.keyboard().Strike(SCAN_DELETE); });
  machine_.chipset().Set(HardwareSpace::kPort, 0x64, 0x1D, 1);
  StartPost();
  RunToEnd();
  EXPECT_EQ(machine_.post_result(), EFI_UNSUPPORTED);
  EXPECT_EQ(launches, 0);
}

TEST_F(FastBootTest, UsesUpBootNextWithoutBootingIt) {
  machine_.variables().Set(kBootNextVariable, BytesOf(uint16_t{1}));
  StartPost();
  EXPECT_EQ(RunToEnd(), Options{});
  EXPECT_EQ(launches, 0);
  EXPECT_FALSE(machine_.variables().Contains(kBootNextVariable));
}

}  // namespace
}  // namespace engine
