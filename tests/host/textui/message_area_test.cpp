#include "textui/message_area.h"

#include <gtest/gtest.h>

#include "platform/base/format.h"
#include "tests/fake/machine.h"
#include "textui/screen/text_mode.h"

namespace textui {
namespace {

using enum PostMessageArea::Mode;

constexpr size_t kBannerRows = 4;

class MessageAreaTest : public testing::Test {
 protected:
  MessageAreaTest() {
    AllocateTextScreens();
    ReflowScreenBuffer({console_.columns(), console_.rows()});
  }

  void WriteLines(int first, int last) {
    for (int line = first; line <= last; ++line) {
      area_.WritePostMessage(FormatString(u"line %d", line), kMessageLine);
    }
  }

  fake::Machine machine_;
  fake::TextConsole& console_ = machine_.console();
  PostMessageArea area_;
};

TEST_F(MessageAreaTest, LinesEndAtLineFeedsAndAtTheRightEdge) {
  area_.SetPostMessageArea(0);
  area_.WritePostMessage(u"A\r\nB\n", kMessageLine);
  area_.WritePostMessage(u"old\rN", kMessageLine);
  area_.WritePostMessage(std::u16string(80, u'x') + u"yz", kMessageLine);
  EXPECT_TRUE(console_.Text().starts_with(u"A\nB\nNld\n" + std::u16string(80, u'x') + u"\nyz\n\n"));
  EXPECT_EQ(area_.Cursor(), (CellPosition{0, 5}));
}

TEST_F(MessageAreaTest, EarlyMessagesWaitAndThenMoveBelowTheBanner) {
  WriteLines(1, 23);
  EXPECT_EQ(console_.transcript(), u"");

  area_.SetPostMessageArea(kBannerRows);
  EXPECT_EQ(console_.Row(kBannerRows - 1), u"");
  EXPECT_EQ(console_.Row(kBannerRows), u"line 3");
  EXPECT_EQ(console_.Row(24), u"line 23");
}

TEST_F(MessageAreaTest, ScrollingLeavesTheBannerRowsAlone) {
  area_.SetPostMessageArea(kBannerRows);
  area_.SetCursor({0, 0});
  area_.WritePostMessage(u"banner", kAtCursor);
  area_.SetCursor({0, kBannerRows});
  WriteLines(1, 29);
  area_.WritePostMessage(u"line 30\nline 31" + std::u16string(73, u'.'), kMessageLine);

  EXPECT_EQ(console_.Row(0), u"banner");
  EXPECT_EQ(console_.Row(kBannerRows), u"line 11");
  EXPECT_EQ(console_.Row(23), u"line 30");
  EXPECT_EQ(console_.Row(24), u"line 31" + std::u16string(72, u'.'));
}

TEST_F(MessageAreaTest, ACursorRightOfTheAreaStartsANewRow) {
  SetPostScreenSize(kFullScreenSize);
  SetTextModeToScreenSize();
  area_.SetPostMessageArea(0);
  EXPECT_FALSE(area_.SetCursor({100, 0}));
  ASSERT_TRUE(area_.SetCursor({90, 2}));
  area_.WritePostMessage(u"free", kAtCursor);
  EXPECT_EQ(area_.Cursor(), (CellPosition{94, 2}));
  area_.WritePostMessage(u"message", kMessageLine);

  EXPECT_EQ(console_.Find(u"free"), (fake::TextConsole::Position{90, 2}));
  EXPECT_EQ(console_.Row(3), u"message");
}

}  // namespace
}  // namespace textui
