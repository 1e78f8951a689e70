// The tuning and RAID wizards, used through the screens on the board's models.

#include <gtest/gtest.h>

#include "board/forms/formset.h"
#include "board/raid_driver/controller.h"
#include "board/variables.h"
#include "forms/model/variable.h"
#include "forms/values/value_cache.h"
#include "forms/values/value_fields.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

using namespace std::chrono_literals;
using board::formset::SetupStore;

// The tests act through clicks and keys, and check the result in the stored variables, in the
// cached values and on the screen.
class WizardTest : public testing::Test {
 protected:
  // The stored settings, not the cached ones that the pages edit. Setup must exist.
  SetupStore Stored() { return *machine_.variables().Get<SetupStore>(kSetupVariable); }

  void Click(std::initializer_list<std::u16string_view> texts) {
    for (const std::u16string_view text : texts) machine_.ClickText(text);
  }
  void OpenWizard() {
    machine_.EnterSetup();
    machine_.Press(SCAN_F11);
  }
  // Writes the defaults with RAID mode over whatever Setup held, so the RAID tab opens without
  // asking to enable RAID. The volume table is not touched: volumes made earlier in a test are
  // still there when this is called again.
  void OpenRaidTabInRaidMode() {
    auto settings = FromBytes<SetupStore>(SetupStore::kDefault);
    settings.sata_mode = kSataModeRaid;
    machine_.variables().Set(kSetupVariable, BytesOf(settings));
    OpenWizard();
    Click({u"RAID"});
  }
  // Ends at the notice whose "Yes" saves the choices and restarts.
  void GoToTuningNotice() {
    Click({u"Next", u"Gaming/Media Editing", u"Next", u"Water cooler", u"Next", u"Next"});
  }
  bool Restarts() {
    return machine_.RunUntil([&] { return machine_.reset().has_value(); });
  }
  // A missing variable reads as an empty table, in which no volume exists.
  board::raid::VolumeTable Volumes() {
    return machine_.variables()
        .Get<board::raid::VolumeTable>(board::kRaidVolumesVariable)
        .value_or(board::raid::VolumeTable{});
  }

  fake::SetupMachine machine_;
};

TEST_F(WizardTest, TuningShowsTheEstimateAndStoresTheChoicesOnlyAfterYes) {
  OpenWizard();
  // The estimate is not there at once; the page fills it in a little later.
  EXPECT_FALSE(machine_.Shows(u"Ratio: "));
  EXPECT_TRUE(machine_.WaitForText(u"Ratio: "));
  Click({u"Next", u"Next", u"Next"});
  EXPECT_TRUE(machine_.Shows(u"2% up"));
  // Two steps back from the estimate is the scenario page. The new choices must change the
  // estimate from 2% to 16% and 9%.
  Click({u"Back", u"Back", u"Gaming/Media Editing", u"Next", u"Water cooler", u"Next"});
  EXPECT_TRUE(machine_.Shows(u"16% up"));
  EXPECT_TRUE(machine_.Shows(u"9% up"));

  Click({u"Next", u"No"});
  EXPECT_TRUE(machine_.Shows(u"System Language"));
  // "No" has to leave the cached value alone as well, or a later save from the pages would store
  // it.
  EXPECT_EQ(*forms::GetValueNumber(forms::kSetupIndex, offsetof(SetupStore, tuning_scenario), 2),
            0u);

  machine_.Press(SCAN_F11);
  // Nothing is chosen again here, so the scenario and cooler stored below are those the wizard has
  // kept from before the "No".
  Click({u"Next", u"Next", u"Next", u"Next", u"Yes"});
  ASSERT_TRUE(Restarts());
  EXPECT_EQ(Stored().tuning_scenario, 2);
  EXPECT_EQ(Stored().tuning_cooler, 2);
  EXPECT_EQ(Stored().core_ratio, 42);
}

TEST_F(WizardTest, ARefusedSaveChangesNothingInEitherWizard) {
  machine_.EnterSetup();
  machine_.OpenTab(u"Overclocking");
  // Setup refuses to save this pair of values, which makes the save of either wizard fail.
  machine_.Choose(u"Memory Frequency", u"DDR4-3466");
  machine_.Choose(u"DRAM Voltage", u"1.200");
  // The edits are still unsaved. Both wizards must put the cache back to exactly this, without
  // losing the edits or leaving values of their own.
  const Bytes edited = forms::CopyCachedValue(forms::kSetupIndex);

  machine_.Press(SCAN_F11);
  GoToTuningNotice();
  Click({u"Yes"});
  EXPECT_TRUE(machine_.Shows(u"Submit error"));
  Click({u"Ok", u"RAID", u"Yes", u"Yes"});
  EXPECT_TRUE(machine_.Shows(u"Submit error"));
  Click({u"Ok"});

  EXPECT_FALSE(machine_.reset());
  EXPECT_EQ(forms::CopyCachedValue(forms::kSetupIndex), edited);
  EXPECT_FALSE(machine_.variables().Contains(kWizardRaidFlagVariable));
  // Leaving the wizard returns to the row that was focused when it was opened.
  machine_.Press(SCAN_ESC);
  EXPECT_TRUE(machine_.FocusedText().starts_with(u"DRAM Voltage"));
}

TEST_F(WizardTest, EnablingRaidRestartsIntoThePortSelection) {
  OpenWizard();
  Click({u"RAID", u"Yes"});
  EXPECT_TRUE(machine_.Shows(u"Do you want enable RAID?"));
  Click({u"Yes"});
  ASSERT_TRUE(Restarts());

  machine_.Reboot();
  // F11 is not pressed after the restart; the wizard comes up by itself at the port selection.
  EXPECT_TRUE(machine_.WaitForText(u"PCIE mode", 20s));
  EXPECT_EQ(Stored().sata_mode, kSataModeRaid);
  // The variable must exist and hold 0: a missing one would not compare equal.
  EXPECT_EQ(machine_.variables().Get<uint8_t>(kWizardRaidFlagVariable), 0);

  Click({u"Cancel"});
  machine_.OpenTab(u"Tools");
  machine_.OpenRow(u"SSD Secure Erase");
  // The page of another tool sees the new SATA mode too.
  EXPECT_TRUE(machine_.Shows(u"Set the SSDs to [AHCI] from Advanced >"));
}

TEST_F(WizardTest, EasyBackupMirrorsTheTwoDisksThatWereConfirmed) {
  OpenRaidTabInRaidMode();
  Click({u"SATA mode", u"Next"});
  EXPECT_TRUE(machine_.Shows(u"HD30C905"));
  EXPECT_FALSE(machine_.Shows(u"RAID Volume info"));
  // RAID10 does not take effect with the three disks here: the volume made at the end is a RAID 1.
  Click({u"Next", u"Next", u"Easy Backup (RAID10)", u"Next"});
  // The first pass answers "Yes" and so reaches the second warning, which the second pass cancels.
  // Both must name the same two disks and not the third.
  for (const auto& [warning, answer] :
       {std::pair{u"WARNING!", u"Yes"}, {u"WARINING!", u"Cancel"}}) {
    EXPECT_TRUE(machine_.Shows(warning));
    EXPECT_TRUE(machine_.Shows(u"HD20A117") && machine_.Shows(u"HD20A342"));
    EXPECT_FALSE(machine_.Shows(u"HD30C905"));
    // Nothing is focused, so Enter alone does not destroy the disks' data.
    EXPECT_EQ(machine_.FocusedText(), u"");
    machine_.Press(fake::kEnter);
    EXPECT_TRUE(machine_.Shows(warning));
    machine_.Press(u'\t');
    EXPECT_EQ(machine_.FocusedText(), u"Yes");
    Click({answer});
  }
  // Cancelling the second warning returns to the wizard page with nothing written.
  EXPECT_EQ(machine_.FocusedText(), u"Next");
  EXPECT_FALSE(Volumes()[0].Exists());

  Click({u"Next", u"Yes", u"Yes"});
  EXPECT_TRUE(machine_.Shows(u"Congratulations!"));
  Click({u"Yes", u"Ok"});
  ASSERT_TRUE(Restarts());
  EXPECT_EQ(Volumes()[0].level, RaidLevel::kRaid1);
  // One bit for each port: 0b11 is ports 0 and 1.
  EXPECT_EQ(Volumes()[0].member_ports, 0b11);

  // The first volume has taken two of the three SATA disks, so Next stays on the disk page.
  OpenRaidTabInRaidMode();
  Click({u"SATA mode", u"Next", u"Next"});
  EXPECT_TRUE(machine_.Shows(u"HD30C905")) << "one free disk is too few to go on";
}

TEST_F(WizardTest, ASecondVolumeIsTheOneDescribedAndBothCanBeReviewed) {
  OpenRaidTabInRaidMode();
  Click({u"SATA mode", u"Next", u"Next", u"Super Speed", u"Next", u"Super Speed (RAID 5)"});
  Click({u"Next", u"Yes", u"Yes", u"Yes", u"Ok"});

  OpenRaidTabInRaidMode();
  // "SATA mode" is not clicked this time, so the volume is made of the other disks, NV05K478 among
  // them.
  Click({u"Next", u"Next", u"Super Speed", u"Next", u"Next", u"Yes", u"Yes"});
  // The description must be of the volume just made, not of the first one in the table.
  EXPECT_TRUE(machine_.Shows(u"Volume: Volume2\nRAID Level: RAID 0 (Stripe)\nSize: 1024GB"));
  Click({u"Yes", u"Ok"});

  OpenRaidTabInRaidMode();
  Click({u"Next"});
  EXPECT_TRUE(machine_.Shows(u"No free disk"));
  Click({u"RAID Volume info"});
  EXPECT_TRUE(machine_.Shows(u"RAID 5") && machine_.Shows(u"HD30C905"));
  // Switching to the second volume must also remove the disks of the first from the page.
  Click({u"Volume2"});
  EXPECT_TRUE(machine_.Shows(u"RAID 0") && machine_.Shows(u"NV05K478"));
  EXPECT_FALSE(machine_.Shows(u"HD30C905"));
  Click({u"Ok"});
  EXPECT_EQ(machine_.FocusedText(), u"RAID Volume info");
}

TEST_F(WizardTest, NothingIsCreatedWhenAConfirmedDiskCannotJoinOrTheDriverFails) {
  OpenRaidTabInRaidMode();
  // Stops between the two warnings, with the first one confirmed.
  Click({u"SATA mode", u"Next", u"Next", u"Next", u"Next", u"Yes"});
  // 0b10001 is ports 0 and 4. Port 0 belongs to a disk already confirmed, which now turns out to
  // be in another volume.
  const board::raid::VolumeTable taken{{{RaidLevel::kRaid0, 0b10001}}};
  machine_.variables().Set(board::kRaidVolumesVariable, BytesOf(taken), kStored);
  Click({u"Yes"});
  EXPECT_TRUE(machine_.Shows(u"could not be created"));
  Click({u"Ok"});
  // Entry 0 is the volume planted above, so a new one would be in entry 1.
  EXPECT_FALSE(Volumes()[1].Exists());

  machine_.variables().write_fault(board::kRaidVolumesVariable).FailAlways();
  Click({u"Next", u"Yes", u"Yes"});
  EXPECT_TRUE(machine_.Shows(u"could not be created"));
  Click({u"Ok"});
  // After a failure the wizard stays on the page where the level is chosen, and does not restart.
  EXPECT_TRUE(machine_.Shows(u"Easy Backup (RAID1)"));
  EXPECT_FALSE(machine_.reset());
}

}  // namespace
}  // namespace setup
