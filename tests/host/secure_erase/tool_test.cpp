#include <functional>

#include "board/drives/sata_drives.h"
#include "platform/storage/ata_commands.h"
#include "platform/variables/boot_flow_variables.h"
#include "platform/variables/setup_variable.h"
#include "tests/support/setup_machine.h"

namespace setup {
namespace {

class SecureEraseTest : public testing::Test {
 protected:
  SecureEraseTest() { machine_.EnterSetup(); }

  void OpenTool() {
    machine_.OpenTab(u"Tools");
    machine_.OpenRow(u"SSD Secure Erase");
  }

  void Answer(std::u16string_view question, std::u16string_view button) {
    EXPECT_TRUE(machine_.Shows(question));
    machine_.ClickText(button);
  }

  static std::vector<uint32_t> ErasedPorts() {
    std::vector<uint32_t> ports;
    for (const board::SataDrive& drive : board::SataDrives()) {
      if (drive.erased) ports.push_back(drive.model.port);
    }
    return ports;
  }

  fake::SetupMachine machine_;
};

TEST_F(SecureEraseTest, ErasesTheChosenDriveOnlyAfterBothQuestions) {
  OpenTool();
  machine_.SavePicture("secure_erase");
  for (const auto* text : {u"P4", u"TAVO SSD 480", u"Ready", u"480.1GB"}) {
    EXPECT_TRUE(machine_.Shows(text));
  }
  EXPECT_FALSE(machine_.Shows(u"ST1000"));

  machine_.Press(fake::kEnter);
  Answer(u"will delete all partitions", u"Ok");
  machine_.SavePicture("secure_erase_question");
  Answer(u"All data on this SSD", u"Cancel");
  EXPECT_TRUE(ErasedPorts().empty());

  machine_.ClickText(u"TAVO SSD 480");
  Answer(u"will delete all partitions", u"Ok");
  Answer(u"All data on this SSD", u"Ok");
  EXPECT_EQ(ErasedPorts(), std::vector<uint32_t>{3});
  Answer(u"completed successfully", u"Cancel");
  EXPECT_TRUE(machine_.reset());
}

TEST_F(SecureEraseTest, FrozenDriveRestartsIntoTheTool) {
  OpenTool();
  machine_.ClickText(u"Frozen");
  Answer(u"permanently deletes all data", u"Ok");
  machine_.SavePicture("secure_erase_frozen");
  Answer(u"Your drive is currently frozen.", u"Ok");
  ASSERT_TRUE(machine_.reset());

  machine_.Reboot();
  machine_.WaitForSetup();
  EXPECT_TRUE(machine_.Shows(u"Total Capacity"));
  EXPECT_FALSE(machine_.Shows(u"Frozen"));
  EXPECT_EQ(machine_.variables().Get<uint8_t>(kSecureEraseVariable), 0);

  machine_.Press(SCAN_DOWN);
  machine_.Press(u'\t');
  machine_.Press(fake::kEnter);
  Answer(u"Do you want to leave", u"No");
  machine_.Press(SCAN_ESC);
  Answer(u"Do you want to leave", u"Yes");
  EXPECT_FALSE(machine_.Shows(u"Total Capacity"));
}

TEST_F(SecureEraseTest, AfterARefusalOrAFailureNoDriveIsOfferedAgainInThisSetup) {
  const auto refuse = [&] {
    machine_.ClickText(u"Not Supported");
    Answer(u"Your SSD does not support Secure Erase.", u"Ok");
  };
  // Our password does not replace the user's own, so the erase fails.
  const auto fail = [&] {
    for (board::SataDrive& drive : board::SataDrives()) {
      if (drive.model.port == 3)
        drive.security.SetPassword(DrivePasswordType::kUser, Bytes(ata::kPasswordSize, 'x'));
    }
    machine_.ClickText(u"TAVO SSD 480");
    Answer(u"will delete all partitions", u"Ok");
    Answer(u"All data on this SSD", u"Ok");
    Answer(u"Your SSD does not support Secure Erase.", u"Ok");
  };
  const std::pair<const char*, std::function<void()>> cases[] = {{"refused", refuse},
                                                                 {"failed", fail}};
  for (const auto& [what, first_choice] : cases) {
    SCOPED_TRACE(what);
    machine_.EnterSetup();
    OpenTool();
    first_choice();
    machine_.ClickText(u"TAVO SSD 480");
    EXPECT_FALSE(machine_.Shows(u"will delete all partitions"));

    machine_.Press(SCAN_ESC);
    Answer(u"Do you want to leave", u"Yes");
    OpenTool();
    machine_.ClickText(u"TAVO SSD 480");
    EXPECT_FALSE(machine_.Shows(u"will delete all partitions"));
    EXPECT_TRUE(ErasedPorts().empty());
  }
}

TEST_F(SecureEraseTest, RaidModeKeepsTheToolClosed) {
  auto settings = machine_.variables().Get<SetupVariable>(kSetupVariable).value();
  settings.sata_mode = kSataModeRaid;
  machine_.variables().Set(kSetupVariable, BytesOf(settings), kStoredRuntime);
  OpenTool();
  Answer(u"Set the SSDs to [AHCI]", u"Ok");
  EXPECT_FALSE(machine_.Shows(u"Total Capacity"));
}

}  // namespace
}  // namespace setup
