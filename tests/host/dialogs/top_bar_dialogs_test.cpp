// The date and time dialog and the language popup.

#include "gui/setup/dialogs/date_time_dialog.h"
#include "gui/setup/dialogs/date_time_fields.h"
#include "platform/hii/language.h"
#include "tests/host/dialogs/setup_fixture.h"

namespace {

using namespace std::chrono_literals;

using setup::TimeField;

TEST(TimeFieldTest, ANumberOutOfRangeIsBroughtIntoIt) {
  const struct {
    uint16_t year;
    TimeField field;
    uint64_t typed;
    uint16_t stored;
    uint8_t day;
  } cases[] = {
      {2020, TimeField::kYear, 2150, 2097, 31}, {2020, TimeField::kYear, 5, 1998, 31},
      {2020, TimeField::kMonth, 0, 1, 31},      {2020, TimeField::kMonth, 13, 12, 31},
      {2020, TimeField::kMonth, 2, 2, 29},      {2021, TimeField::kMonth, 2, 2, 28},
      {2000, TimeField::kMonth, 2, 2, 29},      {2020, TimeField::kDay, 99, 31, 31},
      {2020, TimeField::kDay, 0, 1, 1},         {2020, TimeField::kHour, 24, 0, 31},
      {2020, TimeField::kMinute, 60, 0, 31},    {2020, TimeField::kSecond, 59, 59, 31},
  };
  for (const auto& test : cases) {
    EFI_TIME time{.Year = test.year, .Month = 3, .Day = 31, .Hour = 1, .Minute = 1, .Second = 1};
    SetTimeField(time, test.field, test.typed);
    EXPECT_EQ(GetTimeField(time, test.field), test.stored) << test.typed;
    EXPECT_EQ(time.Day, test.day) << test.typed;
  }
}

class TopBarDialogsTest : public SetupFixture {
 protected:
  void SetUp() override { machine_.EnterSetup(); }
};

TEST_F(TopBarDialogsTest, TheFieldsFollowTheClockUntilOneIsEditedAndCancelKeepsIt) {
  machine_.Start(setup::OpenDateTimeDialog);
  SetClock(2031, 7, 4, 9, 0, 0);
  EXPECT_TRUE(machine_.WaitForText(u"2031"));
  machine_.RunFor(2s);
  machine_.Type(u"\t\t2150\r");
  SetClock(2044, 7, 4, 9, 0, 0);
  machine_.RunFor(2s);
  EXPECT_EQ(machine_.FocusedText(), u"2097");
  machine_.ClickText(u"Cancel");
  EXPECT_EQ(machine_.real_time_clock().Get().Year, 2044);
}

TEST_F(TopBarDialogsTest, EachOpeningFollowsTheClockAgainOrKeepsWhatItLastShowed) {
  SetClock(2031, 7, 4, 9, 0, 0);
  machine_.Start(setup::OpenDateTimeDialog);
  machine_.Type(u"\t\t2040");
  machine_.ClickText(u"Cancel");

  machine_.Start(setup::OpenDateTimeDialog);
  SetClock(2033, 7, 4, 9, 0, 0);
  machine_.RunFor(2s);
  machine_.Type(u"\t\t");
  EXPECT_EQ(machine_.FocusedText(), u"2033");
  machine_.ClickText(u"Cancel");

  machine_.real_time_clock().read_fault().FailAlways();
  SetClock(2035, 7, 4, 9, 0, 0);
  machine_.Start(setup::OpenDateTimeDialog);
  machine_.Type(u"\t\t");
  EXPECT_EQ(machine_.FocusedText(), u"2033");
}

TEST_F(TopBarDialogsTest, ADateThatIsRefusedKeepsTheDialogOpen) {
  SetClock(2020, 2, 29, 9, 0, 0);
  machine_.Start(setup::OpenDateTimeDialog);
  machine_.Type(u"\t\t2021");
  machine_.ClickText(u"Save");
  EXPECT_TRUE(machine_.Shows(u"ERROR"));
  machine_.Press(fake::kEnter);

  machine_.ClickText(u"29");
  machine_.Type(u"28");
  machine_.real_time_clock().write_fault().FailNth(1);
  machine_.ClickText(u"Save");
  EXPECT_TRUE(machine_.Shows(u"ERROR"));
  machine_.Press(fake::kEnter);

  machine_.ClickText(u"Save");
  EXPECT_FALSE(machine_.Shows(u"System Date & Time setting"));
  EXPECT_EQ(machine_.real_time_clock().Get().Year, 2021);
  EXPECT_EQ(machine_.real_time_clock().Get().Day, 28);
}

TEST_F(TopBarDialogsTest, ALanguageIsStoredAtOnceAndADiscardTakesItBack) {
  const Language second = LanguageTable().at(1);
  machine_.OpenTab(u"Exit");
  machine_.ClickText(u"English");
  machine_.Click(5, 700);
  EXPECT_FALSE(machine_.Shows(second.name));

  machine_.ClickText(u"English");
  machine_.Press({SCAN_DOWN, fake::kEnter});
  EXPECT_EQ(GetPlatformLanguage(), second.code);
  EXPECT_FALSE(machine_.Shows(u"English"));

  machine_.ClickText(second.name);
  machine_.Press(fake::kEnter);
  EXPECT_EQ(GetPlatformLanguage(), second.code);

  machine_.Press({SCAN_F2, fake::kEnter});
  EXPECT_EQ(GetPlatformLanguage(), kDefaultLanguage);
  EXPECT_TRUE(machine_.Shows(u"English"));
}

}  // namespace
