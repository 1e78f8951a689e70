// Screenshots, settings profiles and the settings list.

#include "platform/base/text.h"
#include "platform/image/bmp.h"
#include "tests/host/dialogs/setup_fixture.h"

namespace {

using Names = std::vector<std::u16string>;

constexpr fake::Key kControlF2{SCAN_F2, EFI_RIGHT_CONTROL_PRESSED};

class NoStickTest : public SetupFixture {};

TEST_F(NoStickTest, BothToolsAskForOne) {
  machine_.EnterSetup();
  machine_.Press({SCAN_F12, SCAN_F12});
  EXPECT_TRUE(machine_.Shows(u"Screen Capture Failed"));
  machine_.Press(fake::kEnter);
  EXPECT_FALSE(machine_.Shows(u"Screen Capture Failed"));

  machine_.OpenTab(u"Tools");
  machine_.OpenRow(u"Tuneset");
  EXPECT_TRUE(machine_.Shows(u"Unable to launch Tuneset"));
}

class UsbToolsTest : public SetupFixture {
 protected:
  void SetUp() override { machine_.EnterSetup(); }

  void OpenTuneset() {
    machine_.OpenTab(u"Tools");
    machine_.OpenRow(u"Tuneset");
    ASSERT_TRUE(machine_.Shows(u"File Path: fs1:\\"));
  }

  void SaveAs(fake::Key key, std::u16string_view name) {
    machine_.Press(key);
    machine_.Type(name);
    machine_.Press(fake::kEnter);
  }

  void Acknowledge(std::u16string_view message) {
    EXPECT_TRUE(machine_.Shows(message));
    machine_.Press(fake::kEnter);
  }

  fake::Volume& first_ = machine_.Add<fake::Volume>(fake::UsbPath(1));
  fake::Volume& second_ = machine_.Add<fake::Volume>(fake::UsbPath(2));
};

TEST_F(UsbToolsTest, TheScreenAtF12GoesToTheChosenStickAndTheQuestionStaysOpen) {
  Edited().lighting = 0;
  machine_.Press({SCAN_F2, SCAN_RIGHT});
  const gfx::Bitmap screen = machine_.display().Screenshot();
  machine_.Press({SCAN_F12, SCAN_F12, SCAN_DOWN});
  EXPECT_TRUE(machine_.Shows(u"Please select the USB flash drive"));
  EXPECT_TRUE(machine_.Shows(u"fs1:\\ [USB"));
  SetClock(2019, 3, 5, 14, 25, 10);
  machine_.Press(fake::kEnter);
  EXPECT_TRUE(machine_.Shows(u"Image saved in fs2:\\190305142510.BMP"));
  Acknowledge(u"Screen Capture Successfully");

  EXPECT_EQ(first_.List(), Names{});
  const std::optional<Bytes> file = second_.ReadFile(u"\\190305142510.BMP");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->size(), 3'145'782U);
  const Result<gfx::Bitmap> saved = DecodeBmpImage(*file);
  ASSERT_TRUE(saved);
  // Below the clock, which may have moved on.
  for (int y = 100; y < 600; ++y) {
    ASSERT_EQ(std::memcmp(saved->Row(y), screen.Row(y), 800 * sizeof(uint32_t)), 0) << y;
  }

  EXPECT_TRUE(machine_.Shows(u"Load Previous Values?"));
  EXPECT_EQ(machine_.FocusedText(), u"Cancel");
  EXPECT_EQ(Edited().lighting, 0);
}

TEST_F(UsbToolsTest, ACaptureThatIsNotWholeIsReportedAndLeavesNoFile) {
  first_.set_largest_transfer(1000);
  machine_.Press({SCAN_F12, fake::kEnter});
  Acknowledge(u"USB flash drive is out of resources.");
  first_.set_read_only(true);
  machine_.Press({SCAN_F12, fake::kEnter});
  Acknowledge(u"USB flash drive with NTFS format is not supported.");
  EXPECT_EQ(first_.List(), Names{});
  EXPECT_EQ(first_.open_files(), 0U);
}

TEST_F(UsbToolsTest, AProfileSavedInAFolderBringsTheSettingsBack) {
  second_.AddFile(u"\\DIR\\A.CMO", Bytes(10'000, 1));
  second_.AddFile(u"\\DIR\\EMPTY.cmo", {});
  second_.AddFile(u"\\DIR\\OTHER.CMO", Bytes(100, 1));
  OpenTuneset();
  machine_.Press({SCAN_DOWN, fake::kEnter, fake::kEnter});
  EXPECT_TRUE(machine_.Shows(u"File Path: fs2:\\DIR\\"));
  SaveAs(SCAN_F2, u"A");
  Acknowledge(u"BIOS settings saved: fs2:\\DIR\\A.CMO");

  Edited().lighting = 0;
  machine_.Press({SCAN_F12, SCAN_ESC});
  const struct {
    std::u16string_view file;
    std::u16string_view message;
  } loads[] = {{u"EMPTY.cmo", u"Tuneset failed to read the profile."},
               {u"OTHER.CMO", u"Tuneset failed to load the profile."},
               {u" A.CMO", u"BIOS settings loaded successfully!"}};
  machine_.ClickText(u" A.CMO");
  machine_.ClickText(u"No");
  for (const auto& [file, message] : loads) {
    EXPECT_EQ(Edited().lighting, 0);
    machine_.ClickText(file);
    Acknowledge(u"Do you want to load the BIOS settings?");
    Acknowledge(message);
  }
  EXPECT_EQ(Edited().lighting, 1);

  machine_.Press({SCAN_ESC, SCAN_ESC, SCAN_ESC});
  Acknowledge(u"Do you want to exit Tuneset?");
  EXPECT_EQ(machine_.FocusedText(), u"Tuneset");
}

TEST_F(UsbToolsTest, ASaveThatCannotBeWholeSaysSoAndSparesTheOldFile) {
  const Bytes old(100, 1);
  first_.AddFile(u"\\DIR\\A.CMO", old);
  first_.AddFile(u"\\A.CMO", old);
  machine_.Start([] {
    Service().LaunchTuneset([](ProfileTransfer, void**, size_t*) EFIAPI { return EFI_NOT_READY; });
  });
  SaveAs(SCAN_F2, u"A");
  Acknowledge(u"Tuneset failed to save the profile.");
  machine_.Press({SCAN_ESC, fake::kEnter});

  OpenTuneset();
  SaveAs(SCAN_F2, u"DIR\\A");
  Acknowledge(u"Tuneset failed to save the profile.");
  EXPECT_EQ(first_.ReadFile(u"\\A.CMO"), old);
  EXPECT_EQ(first_.ReadFile(u"\\DIR\\A.CMO"), old);

  first_.set_largest_transfer(10);
  SaveAs(kControlF2, u"B");
  Acknowledge(u"Tuneset failed to save the profile.");
}

TEST_F(UsbToolsTest, TheSettingsListReplacesALongerFile) {
  first_.AddFile(u"\\A_setting.txt", Bytes(100'000, 'x'));
  Edited().serial_address = 0x2F8;
  OpenTuneset();
  machine_.Press(kControlF2);
  machine_.Type(u"A");
  SetClock(2019, 3, 5, 14, 25, 10);
  machine_.Press(fake::kEnter);
  Acknowledge(u"BIOS settings saved successfully!");

  const Bytes file = *first_.ReadFile(u"\\A_setting.txt");
  const std::u16string text = Ucs2FromBytes(file);
  EXPECT_EQ(file.size(), 2 * text.size());
  EXPECT_TRUE(text.starts_with(u"\xFEFF[2019/03/05 14:25:10]\r\n"));
  EXPECT_TRUE(text.ends_with(u"]\r\n"));
  EXPECT_NE(text.find(u"\r\nSerial Port Address [2f8]\r\n"), text.npos);
  for (const auto* unlisted : {u"Alarm Hour", u"Boot Option #", u"Cache Mode", u"Password"}) {
    EXPECT_EQ(text.find(unlisted), text.npos) << Utf8(unlisted);
  }
}

}  // namespace
