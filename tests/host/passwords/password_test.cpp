#include <gtest/gtest.h>

#include <algorithm>

#include "board/drives/sata_drives.h"
#include "engine/passwords/drive_security.h"
#include "engine/passwords/drive_table.h"
#include "engine/passwords/password_prompt.h"
#include "engine/passwords/setup_passwords.h"
#include "engine/post/setup_entry.h"
#include "platform/protocols/platform_data.h"
#include "platform/uefi/protocol.h"
#include "tests/support/driver_machine.h"
#include "tests/support/printers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class Passwords : public testing::Test {
 protected:
  Passwords() {
    machine_.AddBootOption(1);
    machine_.SetTimeout(0);
  }

  bool Shows(std::u16string_view text) { return machine_.console().Shows(text); }
  bool Boots() {
    return machine_.RunUntil([&] { return !machine_.booted().empty(); }, 5s);
  }

  // Gives the board's drive on port 2 a password and powers it on again, locked.
  void LockDrive() {
    char password[32] = "DISK";
    board::SataDrive& drive = DriveOnPort(2);
    drive.security.SetPassword(DrivePasswordType::kUser, BytesOf(password));
    machine_.PowerCycle();
  }
  static board::SataDrive& DriveOnPort(uint32_t port) {
    return *std::ranges::find(board::SataDrives(), port,
                              [](const board::SataDrive& d) { return d.model.port; });
  }
  static DRIVE_SECURITY_ENTRY& EntryOnPort(uint32_t port) {
    return *std::ranges::find(EnumerateSecurityDrives(), DriveOnPort(port).handle,
                              &DRIVE_SECURITY_ENTRY::handle);
  }

  fake::DriverMachine machine_;
};

TEST_F(Passwords, WhichPasswordGrantsWhat) {
  struct Case {
    std::u16string user, administrator, typed;
    uint8_t system_access;
  };
  const Case cases[] = {{u"USER", u"ADMIN", u"user", 1},
                        {u"USER", u"ADMIN", u"Admin", 0},
                        {u"USER", u"", u"user", 0}};
  for (const Case& test : cases) {
    machine_.PowerCycle();
    machine_.SetPasswords(test.user, test.administrator);
    machine_.StartPost();
    machine_.Type(test.typed);
    EXPECT_TRUE(Shows(std::u16string(test.typed.size(), u'*')));
    machine_.Press(fake::kEnter);
    EXPECT_EQ(machine_.variables().Get<uint8_t>(kSystemAccessVariable), test.system_access);
  }
}

TEST_F(Passwords, ThreeWrongEntriesHaltAndEscapeUsesNoTry) {
  machine_.SetPasswords(u"USER", u"");
  machine_.StartPost();
  machine_.Press({SCAN_ESC, SCAN_ESC, SCAN_ESC});
  for (const char16_t* entry : {u"\r", u"use\r"}) {
    machine_.Type(entry);
    EXPECT_TRUE(Shows(u"Invalid Password"));
    machine_.Press(fake::kEnter);
    EXPECT_FALSE(Shows(u"Invalid Password"));
  }
  machine_.Type(u"users\r\ruser\r");
  EXPECT_TRUE(Shows(u"Invalid Password"));
  EXPECT_FALSE(Boots());
}

TEST_F(Passwords, TheFieldTakesTwentyCharactersAndDropsTheRest) {
  machine_.SetPasswords(u"ABCDEFGHIJKLMNOPQRST", u"");
  machine_.StartPost();
  machine_.Type(u"abcdefghijklmnopqrstu");
  EXPECT_TRUE(Shows(std::u16string(20, u'*')));
  EXPECT_FALSE(Shows(std::u16string(21, u'*')));
  machine_.Press(fake::kEnter);
  EXPECT_TRUE(Boots());
}

TEST_F(Passwords, AdministratorPasswordAloneGuardsOnlySetup) {
  machine_.SetPasswords(u"", u"ADMIN");
  ASSERT_EQ(machine_.LoadDriver(), EFI_SUCCESS);
  EXPECT_FALSE(Shows(u"Enter Password"));
  machine_.Start([] { PrepareSetupEntry(); });
  EXPECT_TRUE(Shows(u"Enter Password"));
  machine_.Type(u"admin\r");
  EXPECT_EQ(PasswordEntered(), AccessLevel::kFull);
}

TEST_F(Passwords, AVariableOfAnotherLengthKeepsEveryPasswordThatItHoldsWhole) {
  const struct {
    size_t size;
    bool holds_user, holds_administrator;
  } cases[] = {
      {30, false, false}, {60, true, false}, {80, true, true}, {82, true, true}, {181, true, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.size);
    machine_.PowerCycle();
    machine_.SetPasswords(u"USER", u"");
    machine_.ResizePasswordVariable(test.size);
    const size_t boots = machine_.booted().size();
    machine_.StartPost();
    EXPECT_EQ(Shows(u"Enter Password"), test.holds_user);
    if (test.holds_user) machine_.Type(u"user\r");
    EXPECT_TRUE(machine_.RunUntil([&] { return machine_.booted().size() > boots; }, 5s));

    machine_.PowerCycle();
    machine_.SetPasswords(u"", u"ADMIN");
    machine_.ResizePasswordVariable(test.size);
    ASSERT_EQ(machine_.LoadDriver(), EFI_SUCCESS);
    machine_.Start([] { PrepareSetupEntry(); });
    EXPECT_EQ(Shows(u"Enter Password"), test.holds_administrator);
    if (test.holds_administrator) machine_.Type(u"admin\r");
    EXPECT_EQ(PasswordEntered(), AccessLevel::kFull);
  }
}

TEST_F(Passwords, PlatformCanSwitchThePostCheckOff) {
  PLATFORM_DATA_BLOCK platform{.skip_password_check = 1};
  machine_.handles().Install(&platform);
  machine_.SetPasswords(u"USER", u"");
  machine_.StartPost();
  EXPECT_TRUE(Boots());
}

TEST_F(Passwords, StoredFormIgnoresCaseAndHidesTheText) {
  const Bytes stored = EncodePasswordCopy(u"Secret", sizeof(PasswordSlot));
  EXPECT_EQ(stored, EncodePasswordCopy(u"sECRET", sizeof(PasswordSlot)));
  EXPECT_NE(stored, EncodePasswordCopy(u"Secret1", sizeof(PasswordSlot)));
  EXPECT_FALSE(IsAllZero(ByteSpan{stored}.last(8)));
  EXPECT_TRUE(IsAllZero(EncodePasswordCopy(u"", sizeof(PasswordSlot))));
}

TEST_F(Passwords, LockedDriveRefusesANewPasswordAndAnUnlockedOneCanBeCleared) {
  LockDrive();
  board::InstallSataDrives();
  machine_.SetTimeout(UINT16_MAX);
  machine_.StartPost();
  EXPECT_TRUE(Shows(u"P2:ST1000"));
  machine_.Type(u"a\r\rb\r\rc\r");
  EXPECT_TRUE(Shows(u"Invalid Password. HDD is Locked"));
  machine_.Press(fake::kEnter);

  EXPECT_EQ(ChangeDrivePassword(EntryOnPort(2), u"new", DrivePasswordType::kUser),
            EFI_ACCESS_DENIED);
  EXPECT_EQ(UnlockDrive(u"disk", EntryOnPort(2), DrivePasswordType::kUser), EFI_SUCCESS);
  EXPECT_EQ(ChangeDrivePassword(EntryOnPort(2), u"", DrivePasswordType::kUser), EFI_SUCCESS);
  EXPECT_FALSE(DriveOnPort(2).security.Status() & kDriveSecurityEnabled);
}

TEST_F(Passwords, DriveWithNoTriesLeftAsksForAPowerCycle) {
  LockDrive();
  board::InstallSataDrives();
  while (!(DriveOnPort(2).security.Status() & kDriveTriesExpired))
    DriveOnPort(2).security.Unlock(DrivePasswordType::kUser, {});
  machine_.StartPost();
  EXPECT_TRUE(Shows(u"Power-off the system and then power it on to unlock the drive"));
  machine_.Press(fake::kEnter);
  EXPECT_TRUE(Boots());
}

TEST_F(Passwords, NoDriveIsAskedForAfterTheFreeze) {
  LockDrive();
  ASSERT_EQ(machine_.LoadDriver(), EFI_SUCCESS);
  DRIVE_SECURITY_PROTOCOL other{
      .FreezeLock = [](DRIVE_SECURITY_PROTOCOL*) EFIAPI { return EFI_SUCCESS; },
      .device_type = SecurityDeviceType::kByModel};
  machine_.handles().Install(&other);
  FreezeDriveSecurity();
  machine_.Start([] { board::InstallSataDrives(); });
  EXPECT_TRUE(machine_.RunToEnd(1s));
  EXPECT_TRUE(EntryOnPort(2).locked);
}

}  // namespace
}  // namespace engine
