// The rows that the setup fills or acts on itself, used through the screens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/run_state.h"
#include "gui/setup/bridge/list_entries.h"
#include "platform/base/byte_writer.h"
#include "platform/base/text.h"
#include "platform/uefi/load_option.h"
#include "platform/uefi/protocol.h"
#include "platform/uefi/protocols/driver_health.h"
#include "platform/uefi/protocols/graphics_output.h"
#include "platform/uefi/protocols/simple_text_output.h"
#include "platform/uefi/tables.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/global_variables.h"
#include "tests/fake/core/paths.h"
#include "tests/fake/system/legacy_bios.h"
#include "tests/support/reference_picture.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SpecialRowsTest : public testing::Test {
 protected:
  void StoreOption(std::u16string_view prefix, uint16_t number, const LoadOption& option) {
    machine_.variables().Set({OptionVariableName(prefix, number), kGlobalVariableGuid},
                             SerializeLoadOption(option));
  }
  void StoreOption(std::u16string_view prefix, uint16_t number, std::u16string name,
                   uint32_t attributes = LOAD_OPTION_ACTIVE) {
    StoreOption(prefix, number,
                {.attributes = attributes,
                 .description = std::move(name),
                 .path = fake::UsbPath(number).AppendFile(u"gone.efi")});
  }
  void StoreThreeBootOptions() {
    StoreOption(u"Boot", 1, u"Alpha");
    StoreOption(u"Boot", 2, u"Beta");
    StoreOption(u"Boot", 3, u"Gamma");
  }
  OptionOrder Stored(const VariableId& order) {
    return ElementsFromBytes<uint16_t>(machine_.variables().Get(order).value_or(Bytes{}));
  }
  std::u16string RowText(std::u16string_view prompt) {
    machine_.FocusRow(prompt);
    return machine_.FocusedText();
  }
  void RunExitAction(std::u16string_view prompt) {
    machine_.OpenTab(u"Exit");
    machine_.OpenRow(prompt);
    machine_.ClickText(u"Ok");
  }
  // A setting that needs a reset is changed, so a row that would leave setup asks to save first;
  // the question is declined.
  void LaunchWhileAResetIsPending(std::u16string_view tab, std::u16string_view row) {
    machine_.EnterSetup();
    machine_.OpenTab(u"Advanced");
    machine_.Choose(u"Firmware TPM", u"Enabled");
    machine_.OpenTab(tab);
    machine_.OpenRow(row);
    EXPECT_TRUE(machine_.Shows(u"Save & reset"));
    machine_.ClickText(u"Cancel");
  }
  void OpenBootTab() {
    machine_.EnterSetup();
    machine_.OpenTab(u"Boot");
  }

  fake::SetupMachine machine_;
};

TEST(NumberPromptTest, OnlyTheFirstNumberIsFilledIn) {
  EXPECT_EQ(NumberPrompt(u"Option #%d", 12), u"Option #12");
  EXPECT_EQ(NumberPrompt(u"%s %d of %d, 100%", 2), u"%s 2 of %d, 100%");
  EXPECT_EQ(NumberPrompt(u"Language", 1), u"Language");
}

TEST_F(SpecialRowsTest, BootPrioritiesSkipHiddenOptionsAndAreSaved) {
  StoreOption(u"Boot", 0, u"Secret", LOAD_OPTION_ACTIVE | LOAD_OPTION_HIDDEN);
  StoreThreeBootOptions();
  OpenBootTab();
  EXPECT_EQ(RowText(u"Boot Option #3"), u"Boot Option #3 | Gamma");
  EXPECT_FALSE(machine_.Shows(u"Boot Option #4"));

  machine_.Choose(u"Boot Option #1", u"Gamma");
  EXPECT_EQ(machine_.FocusedText(), u"Boot Option #1 | Gamma");
  machine_.Choose(u"Boot Option #2", u"Alpha");
  machine_.Choose(u"Boot Option #3", u"Disabled");
  RunExitAction(u"Save Changes");
  EXPECT_THAT(Stored(kBootOrderVariable), ElementsAre(3, 1, 2, 0));
  EXPECT_FALSE(
      ParseLoadOption(*machine_.variables().Get({u"Boot0002", kGlobalVariableGuid}))->IsActive());
}

TEST_F(SpecialRowsTest, ADeletedOptionLeavesTheRowsUntilTheEditsAreDiscarded) {
  StoreThreeBootOptions();
  OpenBootTab();
  machine_.OpenRow(u"Delete Options");
  machine_.Choose(u"Delete Boot Option", u"Select One to Delete");
  machine_.Choose(u"Delete Boot Option", u"Alpha");
  machine_.ClickText(u"Ok");
  EXPECT_EQ(machine_.FocusedText(), u"Delete Boot Option | Select One to Delete");
  machine_.Press(SCAN_ESC);
  EXPECT_EQ(RowText(u"Boot Option #1"), u"Boot Option #1 | Beta");
  EXPECT_FALSE(machine_.Shows(u"Boot Option #3"));

  machine_.Press(SCAN_F2);
  machine_.ClickText(u"Ok");
  EXPECT_EQ(RowText(u"Boot Option #1"), u"Boot Option #1 | Alpha");
  EXPECT_EQ(RowText(u"Boot Option #3"), u"Boot Option #3 | Gamma");
}

TEST_F(SpecialRowsTest, DriverPrioritiesAreSaved) {
  StoreOption(u"Driver", 1, u"Network");
  StoreOption(u"Driver", 2, u"Storage");
  OpenBootTab();
  machine_.OpenRow(u"Driver Priorities");
  machine_.Choose(u"Driver Option #1", u"Storage");
  EXPECT_EQ(RowText(u"Driver Option #2"), u"Driver Option #2 | Network");
  RunExitAction(u"Save Changes");
  EXPECT_THAT(Stored(kDriverOrderVariable), ElementsAre(2, 1));
}

TEST_F(SpecialRowsTest, EachLegacyGroupHasAPageOfItsOwnDevices) {
  auto& bios = machine_.Add<fake::LegacyBios>();
  bios.AddDevice(BBS_HARDDISK, "Disk A");
  bios.AddDevice(BBS_HARDDISK, "Disk B");
  bios.AddDevice(BBS_CDROM, "Disc");
  StoreOption(u"Boot", 1, {.description = u"HD", .path = bios.OptionPath(BBS_HARDDISK)});
  StoreOption(u"Boot", 2, {.description = u"CD", .path = bios.OptionPath(BBS_CDROM)});
  ByteWriter groups;
  groups.U32(BBS_HARDDISK).U16(6).U16(0).U16(1).U32(BBS_CDROM).U16(4).U16(2);
  machine_.variables().Set(kLegacyDevOrderVariable, groups.View());
  OpenBootTab();

  machine_.OpenRow(u"CD/DVD ROM Drive BBS Priorities");
  EXPECT_EQ(RowText(u"Boot Option #1"), u"Boot Option #1 | Disc");
  EXPECT_FALSE(machine_.Shows(u"Boot Option #2"));
  machine_.Press(SCAN_ESC);
  machine_.OpenRow(u"Hard Drive BBS Priorities");
  machine_.Choose(u"Boot Option #1", u"Disk B");
  EXPECT_EQ(RowText(u"Boot Option #2"), u"Boot Option #2 | Disk A");
  machine_.Press(SCAN_ESC);
  EXPECT_EQ(RowText(u"Boot Option #1"), u"Boot Option #1 | Disk B");
}

TEST_F(SpecialRowsTest, BootOverrideWaitsForAResetAndObeysTheBootFlow) {
  machine_.AddBootableVolume(fake::UsbPath(1), u"STICK");
  LaunchWhileAResetIsPending(u"Boot", u"USB Drive");
  EXPECT_THAT(machine_.booted(), IsEmpty());

  OpenBootTab();
  engine::SetNoBootAttempt(true);
  machine_.OpenRow(u"USB Drive");
  EXPECT_THAT(machine_.booted(), IsEmpty());
  engine::SetNoBootAttempt(false);
  machine_.Press(fake::kEnter);
  EXPECT_THAT(machine_.booted(), ElementsAre(u"STICK"));
}

TEST_F(SpecialRowsTest, AShellThatCannotStartGivesAWarningAndSetupGoesOn) {
  machine_.EnterSetup();
  machine_.OpenTab(u"Tools");
  machine_.OpenRow(u"Launch Shell from USB Drive");
  EXPECT_TRUE(machine_.Shows(u"WARNING"));
  machine_.ClickText(u"Ok");
  EXPECT_EQ(machine_.FocusedText(), u"Launch Shell from USB Drive");

  engine::SetNoBootAttempt(true);
  machine_.Press(fake::kEnter);
  EXPECT_FALSE(machine_.Shows(u"WARNING")) << "nothing is even tried";
}

TEST_F(SpecialRowsTest, TheBuiltInShellWaitsForAResetAndGivesTheScreenBackWhenItReturns) {
  static int runs;
  runs = 0;
  // Like a real shell, it takes a mode of its own and paints all of it.
  machine_.Provide("shell.efi", {[](EFI_HANDLE) {
                     ++runs;
                     auto* const output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
                     output->SetMode(output, 1);
                     EFI_GRAPHICS_OUTPUT_BLT_PIXEL black{};
                     output->Blt(output, &black, EfiBltVideoFill, 0, 0, 0, 0, 640, 480, 0);
                     return EFI_SUCCESS;
                   }});
  LaunchWhileAResetIsPending(u"Tools", u"Launch Built-in Shell");
  EXPECT_EQ(runs, 0);

  machine_.Press(SCAN_F2);
  machine_.ClickText(u"Ok");
  machine_.OpenTab(u"Tools");
  machine_.FocusRow(u"Launch Built-in Shell");
  machine_.Settle();
  const gfx::Bitmap before = machine_.display().Screenshot();
  machine_.Press(fake::kEnter);
  machine_.Settle();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(machine_.display().resolution(), (fake::Resolution{1024, 768}));
  EXPECT_TRUE(SamePixels(machine_.display().Screenshot(), before));
  EXPECT_EQ(machine_.FocusedText(), u"Launch Built-in Shell");
  machine_.OpenTab(u"Main");
  EXPECT_TRUE(machine_.Shows(u"System Date"));
}

// The repair writes over the screen, as one that shows its progress on the console does.
struct DrawingRepair {
  using Self = EFI_DRIVER_HEALTH_PROTOCOL;

  DrawingRepair() : health{LocateProtocol<Self>()} {
    if (health) original = std::exchange(health->Repair, Repair);
  }
  ~DrawingRepair() {
    if (health) health->Repair = original;
  }

  static EFI_STATUS EFIAPI Repair(Self* self, EFI_HANDLE controller, EFI_HANDLE child,
                                  Self::RepairNotify notify) {
    auto* const output = LocateProtocol<EFI_GRAPHICS_OUTPUT_PROTOCOL>();
    EFI_GRAPHICS_OUTPUT_BLT_PIXEL black{};
    output->Blt(output, &black, EfiBltVideoFill, 0, 0, 0, 0, 1024, 768, 0);
    SystemTable().ConOut->EnableCursor(SystemTable().ConOut, true);
    return original(self, controller, child, notify);
  }

  static inline decltype(Self::Repair) original = nullptr;
  Self* health = nullptr;
};

TEST_F(SpecialRowsTest, AControllerIsHealthyOnceItHasBeenChosenAndItsRepairLeavesTheScreen) {
  machine_.EnterSetup();
  const DrawingRepair drawing;
  ASSERT_TRUE(drawing.health);
  machine_.OpenTab(u"Advanced");
  machine_.OpenRow(u"Driver Health");
  machine_.OpenRow(u"TAVO");
  machine_.OpenRow(u"TAVO");
  EXPECT_TRUE(machine_.Shows(u"The cache index is in order."));
  machine_.ClickText(u"Ok");
  EXPECT_TRUE(machine_.FocusedText().ends_with(u"     Healthy"));
  EXPECT_FALSE(machine_.Shows(u"Repair Required"));

  machine_.Settle();
  EXPECT_EQ(machine_.PixelsUnlikeSetupsPicture(), 0u);
  EXPECT_FALSE(machine_.console().mode().CursorVisible);
}

TEST_F(SpecialRowsTest, TheLanguageRowTranslatesPagesThatWereBuiltBefore) {
  StoreThreeBootOptions();
  OpenBootTab();
  machine_.FocusRow(u"Boot Option #1");
  machine_.OpenTab(u"Main");
  machine_.Choose(u"System Language", u"Deutsch");
  EXPECT_EQ(AsciiFromBytes(*machine_.variables().Get(kPlatformLangVariable)), "de-DE");
  EXPECT_FALSE(machine_.Shows(u"System Language"));
  EXPECT_TRUE(machine_.FocusedText().ends_with(u" | Deutsch"));
  // The help of the row that keeps the focus is translated too.
  EXPECT_TRUE(machine_.Shows(u"Wählt die Sprache des Setups."));

  for (int tab = 0; tab < 4; ++tab) machine_.Press(SCAN_RIGHT);
  machine_.Settle();
  machine_.Press(SCAN_END);
  machine_.Settle();
  EXPECT_TRUE(machine_.Shows(u"Gamma"));
  EXPECT_FALSE(machine_.Shows(u"Boot Option #"));
}

TEST_F(SpecialRowsTest, EachDriveHasASecurityPage) {
  machine_.EnterSetup();
  machine_.OpenRow(u"Security");
  ASSERT_TRUE(machine_.Shows(u"TAVO SSD 480"));
  machine_.ClickText(u"ST1000");
  EXPECT_TRUE(machine_.Shows(u"Security Supported"));
  EXPECT_TRUE(machine_.Shows(u"Yes"));
}

}  // namespace
}  // namespace setup
