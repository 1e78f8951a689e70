#include <gtest/gtest.h>

#include "board/variables.h"
#include "platform/protocols/image_verifier.h"
#include "platform/uefi/hand_off.h"
#include "platform/uefi/protocol.h"
#include "tests/host/update/firmware_images.h"
#include "tests/support/setup_machine.h"

namespace update {
namespace {

using namespace std::chrono_literals;
using fake::kEnter;

// A flash driver that writes nowhere, slowly, and does as the test says.
struct ScriptedFlasher : FLASH_PROTOCOL {
  explicit ScriptedFlasher(const char* model)
      : FLASH_PROTOCOL{.info = &record, .Flash = OnFlash, .Check = OnCheck} {
    record = {.version_major = "14",
              .version_minor = "01",
              .date = "12/24/2026",
              .mode = &mode,
              .remaining_work = &remaining,
              .model = model,
              .error_text = "Block 7 is worn out"};
  }

  static ScriptedFlasher& Installed() {
    return *static_cast<ScriptedFlasher*>(LocateProtocol<FLASH_PROTOCOL>());
  }
  static uint32_t EFIAPI OnCheck(const void*, FlashProgressFunction, uint32_t) {
    return Installed().refuses;
  }
  static uint32_t EFIAPI OnFlash(const void*, FlashProgressFunction progress, uint32_t) {
    for (uint32_t& remaining = Installed().remaining; remaining > 0; progress()) {
      BootServices().Stall(200'000);
      --remaining;
    }
    return Installed().fails;
  }

  FlashInfo record;
  uint32_t mode = 0;
  uint32_t remaining = 10;
  bool refuses = false;
  bool fails = false;
};

class FlashTool : public testing::Test {
 protected:
  FlashTool() {
    const Bytes program =
        machine_.images().Add({.entry =
                                   [this](EFI_HANDLE) {
                                     ++starts_;
                                     machine_.handles().Install<FLASH_PROTOCOL>(&carried_);
                                     return EFI_SUCCESS;
                                   },
                               .is_driver = true});
    file_ = images::WithCapsuleHeader(
        images::Volume(images::File(images::Section(EFI_SECTION_PE32, program))));
    stick_.AddFile(u"\\UPDATE.CAP", file_);
    machine_.handles().Install<FLASH_PROTOCOL>(&resident_);
  }

  // Comes before the board's own verifier, which knows none of these images.
  void TrustEverything() {
    static IMAGE_VERIFIER_PROTOCOL verifier{[](const void*, size_t) EFIAPI { return EFI_SUCCESS; }};
    machine_.handles().Install(&verifier);
  }

  void ReadTheFile() {
    machine_.EnterSetup();
    machine_.OpenTab(u"Tools");
    machine_.OpenRow(u"Lumo Flash 3");
    if (machine_.Shows(u"via Storage")) {
      machine_.ClickText(u"via Storage");
      machine_.ClickText(u"Next");
    }
    machine_.ClickText(u"UPDATE.CAP");
    machine_.ClickText(u"Yes");
  }

  void StartIn(EFI_BOOT_MODE mode) {
    machine_.variables().Set(board::kNextBootModeVariable, BytesOf(mode), kStored);
    machine_.Boot();
  }

  bool ResidentIsBack() {
    return LocateHandles<FLASH_PROTOCOL>().size() == 1 &&
           &ScriptedFlasher::Installed() == &resident_;
  }
  bool Resets() { return machine_.RunToEnd(10s) && machine_.reset().has_value(); }
  bool ResetsCold() { return Resets() && machine_.reset()->type == EfiResetCold; }
  void Leave() {
    machine_.Press(SCAN_ESC);
    machine_.ClickText(u"Yes");
  }

  ScriptedFlasher resident_{"RUNNING"};
  ScriptedFlasher carried_{"CARRIED"};
  fake::SetupMachine machine_;
  fake::Volume& stick_ = machine_.Add<fake::Volume>(fake::UsbPath(1));
  Bytes file_;
  int starts_ = 0;
};

TEST_F(FlashTool, AnUnverifiedImageStartsNothing) {
  ReadTheFile();
  EXPECT_TRUE(machine_.Shows(u"Selected file is not a UEFI BIOS!"));
  EXPECT_EQ(starts_, 0);
  EXPECT_TRUE(ResidentIsBack());
}

TEST_F(FlashTool, ARefusedOrDeclinedImageLeavesTheResidentDriverInPlace) {
  TrustEverything();
  carried_.refuses = true;
  ReadTheFile();
  EXPECT_TRUE(machine_.Shows(u"Selected file is not a proper BIOS!"));
  machine_.Press(kEnter);
  EXPECT_TRUE(ResidentIsBack());

  carried_.refuses = false;
  machine_.ClickText(u"UPDATE.CAP");
  machine_.ClickText(u"Yes");
  EXPECT_TRUE(machine_.Shows(u"Model: CARRIED") && machine_.Shows(u"Ver. 1401"));
  machine_.SavePicture("flash_question");
  machine_.ClickText(u"No");
  EXPECT_TRUE(ResidentIsBack());
  EXPECT_TRUE(machine_.Shows(u"Model: RUNNING"));
  machine_.SavePicture("flash_page");

  machine_.Press(SCAN_ESC);
  machine_.ClickText(u"Yes");
  EXPECT_TRUE(machine_.Shows(u"SSD Secure Erase"));
  EXPECT_FALSE(machine_.Shows(u"Do you want to leave"));
}

TEST_F(FlashTool, InputIsDroppedWhileWritingAndWorksAgainAfterAFailure) {
  TrustEverything();
  carried_.fails = true;
  ReadTheFile();
  machine_.ClickText(u"Yes");
  machine_.Press(SCAN_ESC);
  machine_.ClickText(u"Exit");
  EXPECT_TRUE(machine_.Shows(u"Processing..."));
  machine_.SavePicture("flash_progress");
  ASSERT_TRUE(machine_.WaitForText(u"BIOS update failed!"));
  EXPECT_TRUE(machine_.Shows(u"Block 7 is worn out"));
  machine_.Press(kEnter);
  EXPECT_FALSE(machine_.Shows(u"BIOS update failed!") || machine_.Shows(u"Do you want to leave"));
  EXPECT_TRUE(ResidentIsBack());
  EXPECT_FALSE(machine_.reset());
}

TEST_F(FlashTool, ACapsuleIsFlashedWithoutAQuestion) {
  TrustEverything();
  StartIn(BOOT_ON_FLASH_UPDATE);
  EXPECT_TRUE(machine_.WaitForText(u"Update successfully! System will be reset!"));
  EXPECT_EQ(carried_.mode, FLASH_PROTOCOL::kMode);
  EXPECT_TRUE(Resets());
}

TEST_F(FlashTool, AFailingCapsuleIsNotAnnouncedAsASuccess) {
  TrustEverything();
  carried_.fails = true;
  StartIn(BOOT_ON_FLASH_UPDATE);
  EXPECT_TRUE(machine_.WaitForText(u"BIOS update failed!"));
  EXPECT_FALSE(Resets());

  // With no setup behind it, leaving the tool starts the machine afresh.
  machine_.Press(kEnter);
  Leave();
  EXPECT_TRUE(ResetsCold());
}

TEST_F(FlashTool, WithoutACapsuleTheToolStaysOpenUntilItIsLeft) {
  stick_.Unplug();
  StartIn(BOOT_ON_FLASH_UPDATE);
  EXPECT_TRUE(machine_.WaitForText(u"Update failed!"));
  machine_.Press(kEnter);
  EXPECT_TRUE(machine_.Shows(u"Lumo Flash 3 Utility"));
  Leave();
  EXPECT_TRUE(ResetsCold());
}

TEST_F(FlashTool, LeavingItInRecoveryResets) {
  StartIn(BOOT_IN_RECOVERY_MODE);
  ASSERT_TRUE(machine_.WaitForText(u"Lumo Flash 3 Utility"));
  Leave();
  EXPECT_TRUE(ResetsCold());
}

}  // namespace
}  // namespace update
