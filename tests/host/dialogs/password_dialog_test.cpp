// Setting, changing and clearing the passwords of setup and of a drive.

#include "board/drives/sata_drives.h"
#include "engine/passwords/setup_passwords.h"
#include "tests/host/dialogs/setup_fixture.h"

namespace {

// Drives the password dialogs by typed keys on the simulated machine, from setup's Security page.
// Results are checked through the texts on screen and the engine's installed passwords, so a test
// sees both what the user is told and what took effect.
class PasswordDialogTest : public SetupFixture {
 protected:
  void SetUp() override {
    machine_.EnterSetup();
    machine_.OpenRow(u"Security");
    machine_.Settle();
  }

  static bool IsAdministrators(std::u16string_view password) {
    return engine::GetInstalledPasswords().administrator &&
           engine::MatchPassword(password) == engine::AccessLevel::kFull;
  }

  // Enter moves from each field to the next, and from the last to "Ok".
  void Fill(std::u16string_view fields) {
    // Each "\r" in the text ends one field, so with the Enter below, "abcd\rnew+1\rnew+1\r" fills
    // three fields and then presses "Ok".
    machine_.Type(fields);
    machine_.Press(fake::kEnter);
  }
};

TEST_F(PasswordDialogTest, APasswordIsSetChangedAndCleared) {
  machine_.OpenRow(u"Administrator Password");
  EXPECT_FALSE(machine_.Shows(u"Enter Current Password"));
  // The backspace removes the "x", which leaves "abcd" and so four stars.
  machine_.Type(u"abcx\bd");
  EXPECT_TRUE(machine_.Shows(u"****"));
  EXPECT_FALSE(machine_.Shows(u"abcd"));
  // The first field already holds "abcd", so the leading "\r" only leaves it. The repeat in
  // capitals is accepted because case does not count.
  Fill(u"\rABCD\r");
  EXPECT_TRUE(IsAdministrators(u"abcd"));

  machine_.OpenRow(u"Administrator Password");
  Fill(u"abcd\rnew+1\rnew+1\r");
  EXPECT_TRUE(IsAdministrators(u"new+1"));

  machine_.OpenRow(u"Administrator Password");
  // The right current password with both new fields empty asks to clear the password.
  Fill(u"new+1\r\r\r");
  EXPECT_TRUE(machine_.Shows(u"Clear Old Password. Continue?"));
  machine_.ClickText(u"Cancel");
  EXPECT_TRUE(IsAdministrators(u"new+1"));
  // No row is opened first: after "Cancel" the dialog is still there, with its fields to be filled
  // anew.
  Fill(u"new+1\r\r\r");
  machine_.Press(fake::kEnter);
  EXPECT_EQ(engine::ReadPasswordVariable().administrator, PasswordSlot{});

  // The prompt at power-on takes a space, so the dialog must too.
  machine_.OpenRow(u"Administrator Password");
  Fill(u"a b c\ra b c\r");
  EXPECT_TRUE(IsAdministrators(u"a b c"));
}

TEST_F(PasswordDialogTest, ARefusedEntryChangesNothingAndStartsAgainEmpty) {
  machine_.OpenRow(u"Administrator Password");
  Fill(u"abcd\rabcd\r");
  machine_.OpenRow(u"Administrator Password");

  // All cases run in one open dialog while "abcd" is installed. The last is refused although its
  // two new entries agree: "wx" is too short.
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"wrong\rwxyz\rwxyz\r", u"Invalid Current Password. Retry?"},
      {u"\rwxyz\rwxyz\r", u"Invalid Password"},
      {u"\r\r\r", u"Invalid Password"},
      {u"abcd\rwxyz\rwxya\r", u"Invalid Password"},
      {u"abcd\rwx\rwx\r", u"Invalid Password"},
  };
  for (const auto& [fields, message] : cases) {
    Fill(fields);
    EXPECT_TRUE(machine_.Shows(message));
    machine_.Press(fake::kEnter);
    // Two stars are enough to look for, since a leftover of even the shortest entry, "wx", would
    // show them.
    EXPECT_FALSE(machine_.Shows(u"**"));
  }
  // Without a final "\r" the entry is complete but not confirmed when Esc drops it.
  machine_.Type(u"abcd\rwxyz\rwxyz");
  machine_.Press(SCAN_ESC);
  EXPECT_FALSE(machine_.Shows(u"Enter Password"));
  EXPECT_TRUE(IsAdministrators(u"abcd"));
}

TEST_F(PasswordDialogTest, ADriveTakesItsPasswordAtOnceAndItsRefusalIsShown) {
  board::SataDrive& drive = board::SataDrives().front();
  machine_.ClickText(drive.model.name);
  machine_.Settle();

  machine_.OpenRow(u"User Password");
  // With writes failing, even a matching pair is refused; the same keys are typed again once the
  // fault is cleared.
  machine_.variables().write_fault().FailAlways();
  Fill(u"disk\rdisk\r");
  EXPECT_TRUE(machine_.Shows(u"Invalid Password"));
  machine_.variables().write_fault().Clear();
  machine_.Press(fake::kEnter);
  Fill(u"disk\rdisk\r");

  machine_.OpenRow(u"User Password");
  // Refusing "other" shows that "disk" already counts, with no save of setup in between.
  Fill(u"other\rnew\rnew\r");
  EXPECT_TRUE(machine_.Shows(u"Invalid Current Password. Retry?"));
  machine_.Press(fake::kEnter);
  Fill(u"DISK\rnew\rnew\r");
  EXPECT_FALSE(machine_.Shows(u"ERROR"));
  EXPECT_FALSE(machine_.Shows(u"Enter Password"));
}

}  // namespace
